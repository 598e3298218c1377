import QtQuick
import Quorin.Ui

// A tab: amber while it is on. Give a row of them one `ToggleGroup`.
Toggle {
    id: toggle

    property alias text: caption.text
    property alias key: caption.key
    property alias label: caption.label
    property string icon

    clickSound: "sounds/ui/toggle"
    implicitWidth: Math.max(160, caption.implicitWidth + Theme.gapLarge * 2)
    implicitHeight: Theme.controlHeight * 0.88

    ButtonFace {
        id: face

        control: toggle
        isPrimary: toggle.isOn

        Caption { id: caption; color: face.captionColor; sprite.name: toggle.icon ? "icons/" + toggle.icon : "" }
    }
}
