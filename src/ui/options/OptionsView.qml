import QtQuick
import Quorin.Ui

OptionsLayout {
    component Group: Column {
        property alias key: heading.key

        width: parent.width
        spacing: Theme.isSmall ? Theme.gap : Theme.gapSmall

        Title { id: heading; font.pixelSize: Theme.headingSize }
    }

    // Its range is the layout's.
    component LevelBar: SliderBar { anchors.fill: parent }

    visible: false
    anchors.fill: parent
    mainVolumeSlider: main
    musicVolumeSlider: music
    fxVolumeSlider: effects
    ambientVolumeSlider: ambience
    muteInBackgroundToggle: mute
    videoPanel: video
    qualityDropdown: quality
    powerSavingModeToggle: powerSaving
    resolutionPanel: screen
    resolutionDropdown: resolution
    windowedModeToggle: windowed
    showDeckHandInfoToggle: counts
    closeButton: frame.closeButton

    DialogFrame {
        id: frame

        width: Theme.isSmall ? 1720 : 1400
        titleKey: "OPTIONS_TITLE"
        hasCloseButton: true

        Row {
            id: columns

            readonly property real columnWidth: (width - spacing) / 2

            width: parent.width
            spacing: Theme.gapLarge * 2

            Group {
                key: "OPTIONS_AUDIO"
                width: columns.columnWidth

                OptionRow { key: "OPTIONS_MAIN_VOLUME"; SliderBar { id: main; anchors.fill: parent } }
                OptionRow { key: "OPTIONS_MUSIC_VOLUME"; LevelBar { id: music } }
                OptionRow { key: "OPTIONS_FX_VOLUME"; LevelBar { id: effects } }
                OptionRow { key: "OPTIONS_AMBIENT_VOLUME"; LevelBar { id: ambience } }
                CheckBox { id: mute; key: "OPTIONS_MUTE_IN_BACKGROUND"; width: parent.width }
            }

            Column {
                width: columns.columnWidth
                spacing: Theme.gapLarge

                Group {
                    key: "OPTIONS_VIDEO"

                    OptionRow { id: video; key: "OPTIONS_QUALITY"; DropdownBox { id: quality; anchors.fill: parent } }
                    CheckBox { id: powerSaving; key: "OPTIONS_POWER_SAVING"; width: parent.width }

                    Column {
                        id: screen

                        width: parent.width

                        OptionRow { key: "OPTIONS_RESOLUTION"; DropdownBox { id: resolution; anchors.fill: parent } }
                        CheckBox { id: windowed; key: "OPTIONS_WINDOWED"; width: parent.width }
                    }
                }

                Group {
                    key: "OPTIONS_MATCH"

                    CheckBox { id: counts; key: "OPTIONS_DECK_HAND_INFO"; width: parent.width }
                }
            }
        }
    }
}
