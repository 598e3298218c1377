import QtQuick

// A promoted slot: the tile placed in it keeps the size it is laid out for, and scales itself to fit.
Item {
    readonly property bool isMarketSlot: true
}
