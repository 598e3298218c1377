import QtQuick
import Quorin.Ui

// A centred paragraph of an account form.
Label {
    width: parent.width
    wrapMode: Text.Wrap
    horizontalAlignment: Text.AlignHCenter
}
