import QtQuick
import Quorin.Ui

// A text field in a dark hollow, with an optional icon.
MobileFriendlyTextInput {
    id: box

    property alias icon: picture.icon
    property alias font: input.font
    property alias horizontalAlignment: input.horizontalAlignment
    /// While the field has the keyboard, how many characters it holds of its limit, so that a player who reaches
    /// the limit sees why it takes no more.
    property bool showsCount: false

    implicitWidth: 460
    implicitHeight: Theme.controlHeight * 0.92
    opacity: interactable ? 1 : Theme.disabledOpacity
    editor: input
    isFocused: input.activeFocus
    onTextChanged: if (input.text !== text) input.text = text

    Well {
        anchors.fill: parent
        border.color: box.isFocused ? Theme.choice : box.isHovered && box.interactable ? Theme.gold : Theme.steelLight
    }

    Icon {
        id: picture

        x: Theme.gap
        size: box.height * 0.46
        tint: Theme.textMuted
        anchors.verticalCenter: parent.verticalCenter
    }

    Label {
        text: box.placeholder
        visible: !input.text && !input.preeditText
        color: Theme.steelLight
        font.pixelSize: input.font.pixelSize
        // A long hint in a narrow box gets smaller before it loses its end.
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Theme.isSmall ? Math.min(Theme.smallSize, input.font.pixelSize) : Math.round(input.font.pixelSize * 0.75)
        // A phone's reader needs the smallest size: the hint then takes a second line.
        wrapMode: Theme.isSmall ? Text.WordWrap : Text.NoWrap
        maximumLineCount: 2
        elide: Text.ElideRight
        horizontalAlignment: input.horizontalAlignment
        verticalAlignment: Text.AlignVCenter
        anchors.fill: input
    }

    TextInput {
        id: input

        enabled: box.interactable
        validator: box.validator
        maximumLength: box.characterLimit > 0 ? box.characterLimit : 32767
        echoMode: box.isPassword ? TextInput.Password : TextInput.Normal
        passwordCharacter: "•"
        clip: true
        selectByMouse: true
        color: Theme.text
        selectionColor: Theme.seaLight
        selectedTextColor: "white"
        font { family: Theme.textFont; pixelSize: Theme.textSize }
        verticalAlignment: TextInput.AlignVCenter
        anchors {
            fill: parent
            leftMargin: picture.icon ? picture.x + picture.width + Theme.gapSmall * 1.5 : Theme.gap
            rightMargin: count.visible ? count.width + Theme.gap * 1.5 : Theme.gap
        }
        onTextChanged: box.text = text
    }

    Label {
        id: count

        objectName: "characterCount"
        visible: box.showsCount && box.characterLimit > 0 && box.isFocused
        text: input.length + "/" + box.characterLimit
        color: input.length >= box.characterLimit ? Theme.gold : Theme.textMuted
        font { pixelSize: Theme.smallSize; bold: input.length >= box.characterLimit }
        anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
    }
}
