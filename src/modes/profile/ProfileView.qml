import QtQuick
import Quorin.Economy
import Quorin.Engine
import Quorin.Modes
import Quorin.Ui

// The profile: the badge, the medal and the Riridud points on the left, the tabs above the emotes or a picker.
ProfileLayout {
    id: profile

    readonly property real pageTop: Theme.isSmall ? 150 : 120

    emoteProfileItems: [greetings, taunt, wellPlayed, wow, oops, unique]
    pandoraPointText: points
    profileTabButton: profileTab
    avatarTabButton: avatarTab
    orbTabButton: orbTab
    cardBackTabButton: cardBackTab
    wellTabButton: wellTab
    constructedMedalDock: medalDock
    playerEmblemDock: emblemDock
    medalTemplate: Component { RankMedal { anchors.centerIn: parent } }
    avatarSelectionMenuLayout: avatars
    orbSelectionMenuLayout: orbs
    cardBackSelectionMenuLayout: cardBacks
    wellSelectionMenuLayout: wells

    Panel {
        id: side

        x: Theme.gapLarge
        y: profile.pageTop
        width: Theme.isSmall ? 470 : 420
        height: profile.height - y - Theme.gapLarge

        Halo { color: "black"; reach: 24 }

        Column {
            spacing: Theme.gap
            y: Theme.gapLarge
            width: parent.width

            // The badge's name plate hangs below its portrait.
            Item {
                width: emblemDock.width
                height: emblemDock.height + (Theme.isSmall ? 90 : 70)
                anchors.horizontalCenter: parent.horizontalCenter

                Item { id: emblemDock; width: Theme.isSmall ? 220 : 190; height: width }
            }

            Divider { width: parent.width - Theme.gapLarge * 2; anchors.horizontalCenter: parent.horizontalCenter }

            Title { key: "PROFILE_RANKED"; font.pixelSize: Theme.headingSize; anchors.horizontalCenter: parent.horizontalCenter }

            Item { id: medalDock; width: 180; height: 190; anchors.horizontalCenter: parent.horizontalCenter }

            Divider { width: parent.width - Theme.gapLarge * 2; anchors.horizontalCenter: parent.horizontalCenter }

            Row {
                spacing: Theme.gap
                anchors.horizontalCenter: parent.horizontalCenter

                Label { key: "PROFILE_PANDORA_POINTS"; color: Theme.textMuted; anchors.verticalCenter: parent.verticalCenter }
                Title { id: points; objectName: "pandoraPoints"; font.pixelSize: Theme.headingSize; anchors.verticalCenter: parent.verticalCenter }
            }
        }
    }

    Row {
        id: tabs

        readonly property real tabWidth: (main.width - spacing * 4) / 5

        spacing: Theme.gapSmall
        anchors { left: main.left; bottom: main.top; bottomMargin: Theme.gap }

        QuorinButtonDock { id: profileTab; objectName: "profileTab"; textKeyword: "PROFILE_TAB_PROFILE"; isPrimary: profile.openTab === 0; width: tabs.tabWidth; height: Theme.controlHeight }
        QuorinButtonDock { id: avatarTab; objectName: "avatarTab"; textKeyword: "PROFILE_TAB_AVATARS"; isPrimary: profile.openTab === 1; width: tabs.tabWidth; height: Theme.controlHeight }
        QuorinButtonDock { id: orbTab; objectName: "orbTab"; textKeyword: "PROFILE_TAB_ORBS"; isPrimary: profile.openTab === 2; width: tabs.tabWidth; height: Theme.controlHeight }
        QuorinButtonDock { id: cardBackTab; objectName: "cardBackTab"; textKeyword: "PROFILE_TAB_CARD_BACKS"; isPrimary: profile.openTab === 3; width: tabs.tabWidth; height: Theme.controlHeight }
        QuorinButtonDock { id: wellTab; objectName: "wellTab"; textKeyword: "PROFILE_TAB_WELLS"; isPrimary: profile.openTab === 4; width: tabs.tabWidth; height: Theme.controlHeight }
    }

    Panel {
        id: main

        x: side.x + side.width + Theme.gapLarge
        y: profile.pageTop + Theme.controlHeight + Theme.gap
        width: profile.width - x - Theme.gapLarge
        height: profile.height - y - Theme.gapLarge

        Halo { color: "black"; reach: 24 }

        Item {
            id: emotes

            visible: profile.openTab === 0
            anchors { fill: parent; margins: Theme.gapLarge }

            Title { id: emotesTitle; key: "PROFILE_EMOTES"; font.pixelSize: Theme.headingSize }

            Grid {
                columns: 2
                spacing: Theme.gap
                anchors { top: emotesTitle.bottom; topMargin: Theme.gap; horizontalCenter: parent.horizontalCenter }

                EmoteSlotView { id: greetings; width: (emotes.width - Theme.gap) / 2 }
                EmoteSlotView { id: taunt; width: greetings.width }
                EmoteSlotView { id: wellPlayed; width: greetings.width }
                EmoteSlotView { id: wow; width: greetings.width }
                EmoteSlotView { id: oops; width: greetings.width }
                EmoteSlotView { id: unique; width: greetings.width }
            }
        }

        AvatarSelectionMenuLayout {
            id: avatars

            scrollPanel: avatarGrid.scroll
            itemSelectionLayoutTemplate: Component { AvatarSelection {} }
            profileItemLayoutTemplate: Component { ProfileItemView {} }
            anchors { fill: parent; margins: Theme.gap }

            PickerGrid { id: avatarGrid; anchors.fill: parent }
        }

        OrbSelectionMenuLayout {
            id: orbs

            scrollPanel: orbGrid.scroll
            itemSelectionLayoutTemplate: Component { OrbSelection {} }
            profileItemLayoutTemplate: Component { ProfileItemView {} }
            anchors { fill: parent; margins: Theme.gap }

            PickerGrid { id: orbGrid; anchors.fill: parent }
        }

        CardBackSelectionMenuLayout {
            id: cardBacks

            scrollPanel: cardBackGrid.scroll
            itemSelectionLayoutTemplate: Component { CardBackSelection {} }
            profileItemLayoutTemplate: Component { ProfileItemView { isTall: true } }
            anchors { fill: parent; margins: Theme.gap }

            PickerGrid { id: cardBackGrid; anchors.fill: parent }
        }

        WellSelectionMenuLayout {
            id: wells

            scrollPanel: wellGrid.scroll
            itemSelectionLayoutTemplate: Component { WellSelection {} }
            profileItemLayoutTemplate: Component { ProfileItemView {} }
            anchors { fill: parent; margins: Theme.gap }

            PickerGrid { id: wellGrid; anchors.fill: parent }
        }
    }
}
