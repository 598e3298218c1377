import QtQuick
import Quorin.Collection
import Quorin.Data
import Quorin.Engine
import Quorin.Engine as Engine
import Quorin.MatchView
import Quorin.Ui

// The texts lie on the shapes that the recipe card_frames.mjs draws.
CardLayout {
    id: face

    property real lift: 0
    /// Whether its keyword tips are out, beside it, where a neighbour may lie.
    readonly property bool showsTips: tooltips.visible

    component Sheet: Sprite { anchors { fill: parent; margins: -24 } }
    component Centred: Label {
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
    component Dimmer: Sprite { anchors.fill: parent; name: parent.name; tint: Theme.seaDark; opacity: 0.55; visible: false }
    component Tag: Panel { anchors.horizontalCenter: parent.horizontalCenter; height: 34; radius: 17; visible: false }

    width: 272
    height: 400
    interactionButton: button
    cardText: rules
    cardType: kind
    cardName: title
    cardCostLayout: costs
    powerLifeLayout: stats
    cardIllustration: illustration
    cardBackground: frame
    cardRarity: rarity
    cardGrayMask: grayMask
    cardPowerGrayMask: powerMask
    cardLifeGrayMask: lifeMask
    cardHighlightPanel: highlight
    cardHighlightImage: highlight
    cardGhostPanel: ghost
    mythicGlowPanel: sheen
    cardCountPanel: countPanel
    ownedCardCountPanel: ownedPanel
    newCardPanel: newPanel
    tooltipPanel: tooltips
    buttonAnimator: hoverAnimator
    cardAnimator: deckInAnimator

    Animator {
        id: hoverAnimator

        entry: "Normal"
        Clip { name: "Highlighted"; duration: 0.12; Track { target: face; property: "lift"; values: [null, 1] } }
        Clip { name: "Normal"; duration: 0.12; Track { target: face; property: "lift"; values: [null, 0] } }
    }

    Animator {
        id: deckInAnimator

        entry: "Rest"
        Clip { name: "Rest"; duration: 0.01; Track { target: flash; property: "opacity"; values: [0, 0] } }
        Clip { name: "CardDeckIn"; duration: 0.35; Track { target: flash; property: "opacity"; values: [0.75, 0] } }
    }

    Item {
        id: body

        anchors.fill: parent
        scale: 1 + 0.03 * face.lift - (button.isPressed ? 0.04 : 0) - 0.08 * flash.opacity

        Sheet { name: highlight.name; opacity: face.lift; visible: opacity > 0; detail: 0.5 }
        Sheet { id: highlight; visible: false; opacity: 0.85; detail: 0.5 }
        Sprite { id: illustration; x: 12; y: 10; width: 248; height: 200; fillMode: Engine.Sprite.Crop }
        Sheet { id: frame }
        Sheet { id: sheen; name: "cards/gold_sheen"; visible: false }

        Centred {
            id: title

            x: 14; y: 199; width: 244; height: 34
            font { family: Theme.titleFont; pixelSize: 24; bold: true }
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 14
        }

        Sprite { id: rarity; x: 123; y: 227; width: 26; height: 26 }

        Centred {
            id: rules

            x: 26; y: 252; width: 220; height: 106
            color: Theme.ink
            wrapMode: Text.WordWrap
            font.pixelSize: 20
            fontSizeMode: Text.Fit
            minimumPixelSize: 14
        }

        Centred {
            id: kind

            x: 78; y: 371; width: 116; height: 24
            color: Theme.goldLight
            font { pixelSize: 13; weight: Font.DemiBold; capitalization: Font.AllUppercase; letterSpacing: 1 }
        }

        // Most faces are never gray nor ghosts, so these are made the first time that they show.
        OnDemand { id: grayMask; Sheet { name: face.grayMaskPicture; visible: false; detail: 0.5 } }

        OnDemand {
            id: ghost

            Item {
                anchors.fill: parent
                visible: false

                Rectangle { anchors.fill: parent; radius: 18; color: Theme.seaLight; opacity: 0.55 }
                Sheet { objectName: "ghostOutline"; name: highlight.name; tint: face.ghostOutlineColor; opacity: 0.8; detail: 0.5 }
            }
        }

        CardCosts { id: costs; x: -12; y: -12 }

        PowerLifeLayout {
            id: stats

            cardPower: power
            cardLife: life
            cardPowerText: power.label
            cardLifeText: life.label
            increasedPowerColor: Theme.success
            decreasedPowerColor: Theme.amberLight

            StatGem { id: power; gem: "power"; x: -12; y: 346; width: 66; visible: false; OnDemand { id: powerMask; Dimmer {} } }
            StatGem { id: life; gem: "life"; x: 218; y: 347; width: 66; visible: false; OnDemand { id: lifeMask; Dimmer {} } }
        }

        // The badges of the collection, the crafting and the picks, made the first time that they show.
        OnDemand {
            id: countPanel

            Tag {
                y: 399
                width: countRow.width + 32

                Row {
                    id: countRow

                    anchors.centerIn: parent
                    spacing: 4

                    Label { text: face.cardCount; font { pixelSize: 21; bold: true } }
                    Label { text: "/"; color: Theme.textMuted; font.pixelSize: 21 }
                    Label { text: face.cardMaxOccurenceCount; color: Theme.textMuted; font.pixelSize: 21 }
                }
            }
        }

        OnDemand {
            id: ownedPanel

            Tag {
                y: 404
                width: owned.width + 32

                Label { id: owned; text: face.ownedCardCount; anchors.centerIn: parent; font.pixelSize: 19 }
            }
        }

        OnDemand {
            id: newPanel

            Tag {
                y: 404
                width: newLabel.width + 36
                faceTop: Theme.amberLight
                faceBottom: Theme.amberDark

                Label { id: newLabel; key: "NEW_CARD_BADGE"; anchors.centerIn: parent; color: Theme.ink; font { pixelSize: 20; bold: true } }
            }
        }

        Rectangle { id: flash; anchors.fill: parent; radius: 18; opacity: 0; visible: opacity > 0 }
    }

    Clickable {
        id: button

        readonly property bool isLit: isHovered && interactable && enabled

        anchors.fill: parent
        onIsLitChanged: if (visible) hoverAnimator.SetTrigger(isLit ? "Highlighted" : "Normal")
    }

    KeywordTooltips {
        id: tooltips

        x: isOnLeft ? -width * scale : face.width
        y: 6
        width: 244
        scale: keptScale
        transformOrigin: Item.TopLeft
        visible: false
        tooltipDock: column
        tooltipTemplate: Component { KeywordTooltip {} }

        Column {
            id: column

            x: 18
            width: parent.width - 36
            spacing: 6
            // Many tips shrink to the card's height, but on a small screen no further than can be read.
            scale: Math.min(1, Math.max(Theme.isSmall ? 0.85 : 0, face.height / Math.max(height, 1)))
            transformOrigin: tooltips.isOnLeft ? Item.TopRight : Item.TopLeft
        }
    }
}
