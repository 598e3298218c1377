import QtQuick
import Quorin.Collection
import Quorin.Engine
import Quorin.Engine as Engine
import Quorin.Home
import Quorin.Ui

// A tile of the chooser: what the blueprint is, and how much of it the player owns or what unlocks it.
BlueprintItemLayout {
    id: tile

    nameText: name
    quorinAverageText: average
    illustration: picture
    landCostGreenPanel: green
    landCostBluePanel: blue
    landCostRedPanel: red
    landCostYellowPanel: yellow
    interactionButton: button
    indicatorNew: newBadge
    lockedPanel: locked
    completionText: completion
    completionProgressPanel: completionPanel
    lockedImage: lock
    lockRequirementText: requirement
    lockRequirementParameter: requirementLevel
    height: Theme.isSmall ? 360 : 310

    component Land: Icon { size: 40; visible: false }

    Clickable {
        id: button

        objectName: "blueprintTile"
        anchors.fill: parent

        Panel { anchors.fill: parent; edgeTop: button.isHovered && button.interactable ? Theme.choice : Theme.goldLight }
    }

    Sprite { id: picture; x: 3; y: 3; width: parent.width - 6; height: parent.height * 0.58; fillMode: Engine.Sprite.Crop }

    Row {
        x: Theme.gap
        y: Theme.gap
        spacing: 4

        StatGem { gem: "quorin"; width: Theme.isSmall ? 80 : 52; label.text: average.text }
        Label { id: average; visible: false }
        Land { id: green; icon: "forest"; tint: Theme.forest; anchors.verticalCenter: parent.verticalCenter }
        Land { id: blue; icon: "lake"; tint: Theme.lake; anchors.verticalCenter: parent.verticalCenter }
        Land { id: red; icon: "mountain"; tint: Theme.mountain; anchors.verticalCenter: parent.verticalCenter }
        Land { id: yellow; icon: "desert"; tint: Theme.desert; anchors.verticalCenter: parent.verticalCenter }
    }

    Title {
        id: name

        x: Theme.gap
        y: picture.height + Theme.gapSmall
        width: parent.width - Theme.gap * 2
        font.pixelSize: Theme.headingSize * 0.8
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 16
    }

    Row {
        id: completionPanel

        spacing: Theme.gapSmall
        anchors { left: parent.left; leftMargin: Theme.gap; bottom: parent.bottom; bottomMargin: Theme.gap }

        Icon { icon: "cards"; size: Theme.textSize; tint: Theme.goldLight; anchors.verticalCenter: parent.verticalCenter }
        Label { id: completion; font { pixelSize: Theme.smallSize; bold: true } anchors.verticalCenter: parent.verticalCenter }
    }

    Panel {
        id: newBadge

        visible: false
        width: newLabel.width + Theme.gapLarge
        height: 36
        radius: 18
        faceTop: Theme.amberLight
        faceBottom: Theme.amberDark
        anchors { right: parent.right; rightMargin: Theme.gap; top: parent.top; topMargin: Theme.gap }

        Label { id: newLabel; key: "NEW_CARD_BADGE"; color: Theme.ink; font { pixelSize: Theme.smallSize; bold: true } anchors.centerIn: parent }
    }

    Rectangle {
        id: locked

        visible: false
        anchors { fill: parent; margins: 3 }
        radius: Theme.radius
        color: Theme.veil

        Column {
            spacing: Theme.gapSmall
            width: parent.width - Theme.gap * 2
            anchors.centerIn: parent

            Icon { id: lock; icon: "lock"; size: 72; tint: Theme.goldLight; anchors.horizontalCenter: parent.horizontalCenter }
            Label { id: requirement; width: parent.width; wrapMode: Text.WordWrap; horizontalAlignment: Text.AlignHCenter; font.pixelSize: Theme.smallSize }
            Label { id: requirementLevel; width: parent.width; horizontalAlignment: Text.AlignHCenter; font { pixelSize: Theme.headingSize; bold: true } color: Theme.goldLight }
        }
    }

    TutorialElementBlueprint { tutorialKeyword: TutorialHint.FIRST_FORMULA_TUTORIAL_HIT_BLUEPRINT_01_SELECT_BUTTON; blueprintReference: "BLUEPRINT_01"; hintType: TutorialHint.TEXT_ARROW; arrowAnchor: TutorialHint.BOTTOM_CENTER; elementToHighlight: button; textKeyword: "TUTORIAL_HIT_FIRST_BLUEPRINT" }
    TutorialElementBlueprint { tutorialKeyword: TutorialHint.SECOND_FORMULA_TUTORIAL_HIT_BLUEPRINT_02_SELECT_BUTTON; blueprintReference: "BLUEPRINT_02"; hintType: TutorialHint.TEXT_ARROW; arrowAnchor: TutorialHint.BOTTOM_CENTER; elementToHighlight: button; textKeyword: "TUTORIAL_HIT_SECOND_BLUEPRINT" }
}
