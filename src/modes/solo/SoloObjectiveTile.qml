import QtQuick
import Quorin.Engine
import Quorin.Modes
import Quorin.Ui

// One solo objective: its reward and what is asked, with a flash when it moves on.
SoloObjectiveLayout {
    id: tile

    objectiveText: text
    rewardDock: reward
    objectiveAnimator: motion
    objectiveCompletedAnimationDuration: 1
    preAnimationSleep: 0.4
    width: parent ? parent.width : 420
    height: Theme.isSmall ? 120 : 104

    Item {
        id: face

        anchors.fill: parent

        Panel { anchors.fill: parent }
        Rectangle {
            id: flash

            color: Theme.goldLight
            radius: Theme.radius
            opacity: 0
            anchors.fill: parent
        }
        Item {
            id: reward

            visible: false
            width: height
            anchors { left: parent.left; top: parent.top; bottom: parent.bottom; margins: Theme.gap }
        }
        Label {
            id: text

            wrapMode: Text.WordWrap
            // A phone's larger words take a third line.
            maximumLineCount: Theme.isSmall ? 3 : 2
            elide: Text.ElideRight
            font.pixelSize: Theme.smallSize
            anchors { left: reward.right; right: parent.right; verticalCenter: parent.verticalCenter; margins: Theme.gap }
        }

        Animator {
            id: motion

            Clip {
                name: "ObjectiveCompleted"
                duration: 1
                Track { target: flash; property: "opacity"; values: [0, 0.6, 0] }
                Track { target: face; property: "scale"; values: [1, 1.06, 1] }
            }
            Clip {
                name: "ObjectiveNew"
                duration: 0.6
                Track { target: face; property: "opacity"; values: [0, 1] }
                Track { target: face; property: "x"; values: [60, 0]; easing: Easing.OutQuad }
            }
            Clip {
                name: "ObjectiveUp"
                duration: 0.6
                Track { target: flash; property: "opacity"; values: [0, 0.35, 0] }
            }
        }
    }
}
