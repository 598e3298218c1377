import QtQuick
import Quorin.Engine
import Quorin.Ui

// A round button of the top bar. Its children sit at its upper right.
Item {
    id: holder

    default property alias marks: corner.data
    readonly property alias dock: dock
    property string icon
    property real size: Theme.isSmall ? 104 : 68

    width: size
    height: size

    QuorinButtonDock {
        id: dock

        anchors.fill: parent
        buttonTemplate: QuorinButton {
            id: button

            interactable: dock?.interactable ?? true
            anchors.fill: parent

            RoundFace { control: button; icon: holder.icon }
        }
    }

    Item { id: corner; x: holder.width * 0.86; y: holder.height * 0.14 }
}
