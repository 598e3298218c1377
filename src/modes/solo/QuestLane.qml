import QtQuick
import Quorin.Engine
import Quorin.Modes
import Quorin.Ui

// One lane: the act and quest above, the tile below, and the lock or the completed seal in its place.
QuestLaneLayout {
    id: lane

    newActAnimator: newActMotion
    newActLayoutDock: newActDock
    openActAnimator: openActMotion
    openActLayoutDock: openActDock
    newQuestAnimator: newQuestMotion
    newQuestLayoutDock: newQuestDock
    completeQuestAnimator: completeQuestMotion
    completeQuestLayoutDock: completeQuestDock
    laneLockAnimator: lockMotion
    laneCompletedAnimator: completedMotion
    laneTitle: title
    laneQuestPackNameText: packName
    laneProgressionText: progression
    width: 400
    height: stage.y + stage.height

    Panel {
        id: title

        visible: false
        width: parent.width
        height: 96

        Column {
            width: parent.width - Theme.gap * 2
            anchors.centerIn: parent

            Title {
                id: packName

                width: parent.width
                font.pixelSize: Theme.headingSize
                fontSizeMode: Text.HorizontalFit
                elide: Text.ElideRight
                horizontalAlignment: Text.AlignHCenter
            }
            Label { id: progression; width: parent.width; color: Theme.textMuted; horizontalAlignment: Text.AlignHCenter }
        }
    }

    Item {
        id: stage

        y: title.height + Theme.gap
        width: 380
        height: 540
        anchors.horizontalCenter: parent.horizontalCenter

        Item {
            id: newQuestDock

            visible: false
            anchors.fill: parent

            Animator {
                id: newQuestMotion

                entry: "In"
                Clip {
                    name: "In"
                    duration: 1
                    Track { target: newQuestDock; property: "opacity"; values: [0, 1] }
                    Track { target: newQuestDock; property: "scale"; values: [0.85, 1]; easing: Easing.OutBack }
                }
            }
        }

        Item {
            id: newActDock

            visible: false
            anchors.fill: parent

            Animator {
                id: newActMotion

                entry: "In"
                Clip {
                    name: "In"
                    duration: 3
                    Track { target: newActDock; property: "opacity"; values: [0, 1, 1]; times: [0, 1.2, 3] }
                    Track { target: newActDock; property: "scale"; values: [0.6, 1.05, 1]; times: [0, 1.6, 3]; easing: Easing.OutQuad }
                }
            }
        }

        Item {
            id: openActDock

            visible: false
            anchors.fill: parent

            Animator {
                id: openActMotion

                entry: "Open"
                Clip {
                    name: "Open"
                    duration: 3
                    Track { target: openActDock; property: "scale"; values: [1, 1.08, 1.25]; times: [0, 1.5, 3] }
                    Track { target: openActDock; property: "opacity"; values: [1, 1, 0]; times: [0, 1.5, 3] }
                }
            }
        }

        Item {
            id: completeQuestDock

            visible: false
            anchors.fill: parent

            Animator {
                id: completeQuestMotion

                entry: "Leave"
                Clip {
                    name: "Leave"
                    duration: 3
                    Track { target: completeQuestDock; property: "y"; values: [0, -20, -140]; times: [0, 1.2, 3]; easing: Easing.InQuad }
                    Track { target: completeQuestDock; property: "rotation"; values: [0, 0, -6]; times: [0, 1.2, 3] }
                    Track { target: completeQuestDock; property: "opacity"; values: [1, 1, 0]; times: [0, 1.2, 3] }
                }
            }
        }

        Item {
            id: lockItem

            visible: false
            anchors.fill: parent

            Panel { opacity: 0.8; anchors.fill: parent }
            Column {
                id: lockSign

                spacing: Theme.gap
                width: parent.width - Theme.gapLarge * 2
                anchors.centerIn: parent

                Icon { icon: "lock"; size: 140; tint: Theme.goldLight; anchors.horizontalCenter: parent.horizontalCenter }
                Label {
                    key: "QUEST_LANE_LOCKED"
                    width: parent.width
                    color: Theme.textMuted
                    wrapMode: Text.WordWrap
                    horizontalAlignment: Text.AlignHCenter
                }
            }

            Animator {
                id: lockMotion

                entry: "Open"
                Clip {
                    name: "Open"
                    duration: 3
                    Track { target: lockSign; property: "scale"; values: [1, 1.2, 1.6]; times: [0, 1, 3] }
                    Track { target: lockItem; property: "opacity"; values: [1, 1, 0]; times: [0, 1.4, 3] }
                }
            }
        }

        Item {
            id: completedItem

            visible: false
            anchors.fill: parent

            Panel { opacity: 0.85; anchors.fill: parent }
            Column {
                id: seal

                spacing: Theme.gap
                width: parent.width - Theme.gapLarge * 2
                anchors.centerIn: parent

                Medallion { size: 150; hue: Theme.forest; icon: "check"; anchors.horizontalCenter: parent.horizontalCenter }
                Label {
                    key: "QUEST_PACK_COMPLETED"
                    width: parent.width
                    wrapMode: Text.WordWrap
                    horizontalAlignment: Text.AlignHCenter
                }
            }

            Animator {
                id: completedMotion

                entry: "Seal"
                Clip {
                    name: "Seal"
                    duration: 0.8
                    Track { target: seal; property: "scale"; values: [0.4, 1]; easing: Easing.OutBack }
                    Track { target: completedItem; property: "opacity"; values: [0, 1] }
                }
            }
        }
    }
}
