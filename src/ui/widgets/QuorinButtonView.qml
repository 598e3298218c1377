import QtQuick
import Quorin.Data
import Quorin.Ui

// The look of every `QuorinButtonDock`.
QuorinButton {
    id: button

    readonly property bool hasText: caption.text !== ""
    readonly property real iconLimit: height * 0.56

    buttonText: caption.label
    buttonIcon: caption.sprite
    tooltipable: tooltip
    interactable: dock?.interactable ?? true
    hoverSound: "sounds/ui/hover"
    implicitWidth: hasText ? Math.max(200, caption.implicitWidth + Theme.gapLarge * 2) : implicitHeight
    implicitHeight: Theme.controlHeight
    anchors.fill: parent

    Tooltipable { id: tooltip }

    ButtonFace {
        id: face

        control: button
        isPrimary: button.dock?.isPrimary ?? false
        isDanger: button.dock?.isDanger ?? false

        Caption {
            id: caption

            readonly property bool iconFills: !button.hasText && (button.dock?.autoExpandIconIfNoText ?? false)
            readonly property real padding: button.dock?.autoExpandIconPadding ?? 0
            readonly property color iconColor: button.dock?.buttonIconColor ?? "white"

            text: !button.dock?.textKeyword ? "" : button.dock.isRawText ? button.dock.textKeyword : Loc.tr(button.dock.textKeyword)
            color: face.captionColor
            fixedSize: button.dock?.captionSize ?? 0
            iconWidth: iconFills ? button.width - padding * 2 : Math.min(button.dock?.buttonIconWidth ?? 0, button.iconLimit)
            iconHeight: iconFills ? button.height - padding * 2 : Math.min(button.dock?.buttonIconHeight ?? 0, button.iconLimit)
            sprite.name: button.dock?.buttonIconSprite ?? ""
            sprite.tint: !face.isLive || Qt.colorEqual(iconColor, "white") && sprite.name.startsWith("icons/") ? color : iconColor
        }
    }
}
