import QtQuick
import Quorin.Data
import Quorin.Economy
import Quorin.Engine
import Quorin.Ui

// One template of a small reward icon per kind of reward; an icon fills the place it is put in.
QtObject {
    // The plate under a reward's disc that its value is written on. A phone reads the value at its smallest size
    // however small the disc, and the plate grows around it.
    component ValuePill: Rectangle {
        required property Item value
        readonly property real textSize: Theme.isSmall ? Math.max(Theme.smallSize, parent.height * 0.224) : parent.height * 0.224

        width: Math.max(value.implicitWidth + Math.max(parent.width * 0.16, height * 0.5), parent.width * 0.42)
        height: textSize / 0.7
        radius: height / 2
        color: Theme.slateDark
        border { color: Theme.gold; width: Theme.edge }
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: -height * 0.35 }
    }

    // A disc with a picture, and the value written under it when there is one.
    component Generic: RewardInfoGenericLayout {
        property alias picture: image.name
        property alias icon: disc.icon
        property alias hue: disc.hue

        countText: count
        width: parent ? parent.width : 96
        height: parent ? parent.height : 96

        Medallion { id: disc; anchors.fill: parent; size: parent.width; iconTint: Theme.goldLight }
        Sprite { id: image; visible: name !== ""; width: parent.width * 0.7; height: width; anchors.centerIn: parent }
        ValuePill { id: pill; value: count; visible: count.text !== "" }
        Label { id: count; visible: pill.visible; font.pixelSize: pill.textSize; font.bold: true; anchors.centerIn: pill }
    }

    component Chest: RewardInfoChestGenericLayout {
        property alias hue: disc.hue

        countText: count
        width: parent ? parent.width : 96
        height: parent ? parent.height : 96

        Medallion { id: disc; anchors.fill: parent; size: parent.width; icon: "chest"; iconTint: Theme.goldLight }
        // The number of chests, when there are several, hangs under the disc like the other rewards' values.
        ValuePill { id: pill; value: count; visible: count.visible }
        Label { id: count; font.pixelSize: pill.textSize; font.bold: true; anchors.centerIn: pill }
    }

    component CardIcon: Item {
        property alias image: picture

        width: parent ? parent.width : 96
        height: parent ? parent.height : 96

        Medallion { anchors.fill: parent; size: parent.width }
        Sprite { id: picture; width: parent.width * 0.84; height: width; anchors.centerIn: parent }
    }

    component ItemIcon: Item {
        property alias dock: place

        width: parent ? parent.width : 96
        height: parent ? parent.height : 96

        Medallion { anchors.fill: parent; size: parent.width }
        Item { id: place; width: parent.width * 0.8; height: width; clip: true; anchors.centerIn: parent }
    }

    property list<Component> templates: [
        Component { Generic { rewardType: Enums.RewardType.COIN; picture: "topbar/coins" } },
        Component { Generic { rewardType: Enums.RewardType.GEM; picture: "topbar/gems" } },
        Component { Generic { rewardType: Enums.RewardType.DUST; picture: "topbar/dusts" } },
        Component { Generic { rewardType: Enums.RewardType.GOLD_MINER; icon: "gold-mine"; hue: Theme.amberDark } },
        Component { Generic { rewardType: Enums.RewardType.XP; icon: "star" } },
        Component { Generic { rewardType: Enums.RewardType.ARENA_TICKET; icon: "ticket"; hue: Theme.rivalDark } },
        Component { Generic { rewardType: Enums.RewardType.PHANTOM_ARENA_TICKET; icon: "ticket"; hue: Theme.steelDark } },
        Component { Generic { rewardType: Enums.RewardType.ARENA_TICKET_FRAGMENT; icon: "puzzle"; hue: Theme.rivalDark } },
        Component { Generic { rewardType: Enums.RewardType.ARENA_POINTS; icon: "laurels"; hue: Theme.rivalDark } },
        Component { Generic { rewardType: Enums.RewardType.FEATURE; icon: "flag" } },
        Component { Generic { rewardType: Enums.RewardType.ACT; icon: "scroll" } },
        Component { Generic { rewardType: Enums.RewardType.BLUEPRINT; icon: "book" } },
        Component { Generic { rewardType: Enums.RewardType.BUNDLE; icon: "gift"; hue: Theme.rubyDark } },
        Component { Generic { rewardType: Enums.RewardType.EMOTE; icon: "chat" } },
        Component { Chest { rewardType: Enums.RewardType.BLUE_CHEST; hue: "#2a5d9c" } },
        Component { Chest { rewardType: Enums.RewardType.PINK_CHEST; hue: "#9c2a74" } },
        Component { Chest { rewardType: Enums.RewardType.MINI_CHEST; hue: Theme.steelDark } },
        Component { RewardInfoCardLayout { cardImage: face.image; width: parent ? parent.width : 96; height: width; CardIcon { id: face } } },
        Component { RewardInfoGoldCardLayout { cardImage: face.image; width: parent ? parent.width : 96; height: width; CardIcon { id: face } } },
        Component { RewardInfoAvatarLayout { itemDock: look.dock; width: parent ? parent.width : 96; height: width; ItemIcon { id: look } } },
        Component { RewardInfoCardBackLayout { itemDock: look.dock; width: parent ? parent.width : 96; height: width; ItemIcon { id: look } } },
        Component { RewardInfoOrbLayout { itemDock: look.dock; width: parent ? parent.width : 96; height: width; ItemIcon { id: look } } },
        Component { RewardInfoWellLayout { itemDock: look.dock; width: parent ? parent.width : 96; height: width; ItemIcon { id: look } } }
    ]
}
