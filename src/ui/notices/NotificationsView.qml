import QtQuick
import Quorin.Ui

NotificationsLayout {
    outgameNotificationDock: outgameDock
    ingameNotificationDock: ingameDock
    worldReconnectionPanel: reconnection
    infoMessagePanel: banner
    infoMessageText: message
    anchors.fill: parent

    MobileFriendlyTransformManager { managedTransforms: [dockPlaces] }
    ReconnectionPanel { id: reconnection; visible: false }
    // Above the orb of the opponent, whose life stays in sight.
    Item { id: ingameDock; x: parent.width / 2; y: 10 }

    Item {
        id: outgameDock

        x: parent.width / 2

        MobileFriendlyTransform { id: dockPlaces; defaultValues: ({ y: 136 }); mobileValues: ({ y: 160 }) }

        Panel {
            id: banner

            x: -width / 2
            width: message.x + message.width + Theme.gapLarge
            height: Math.max(Theme.controlHeight * 1.1, message.height + Theme.gap * 2)
            visible: false
            faceTop: Theme.slateLight
            onVisibleChanged: if (visible) drop.restart()

            NumberAnimation { id: drop; target: banner; property: "y"; from: -28; to: 0; easing.type: Easing.OutBack }
            Halo { color: "black"; reach: 28 }

            Medallion {
                id: seal

                x: Theme.gap * 0.8
                size: Theme.controlHeight * 0.72
                hue: Theme.seaLight
                icon: "info"
                anchors.verticalCenter: parent.verticalCenter
            }

            Label {
                id: message

                x: seal.x + seal.width + Theme.gap
                width: Math.min(implicitWidth, 1100)
                wrapMode: Text.Wrap
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }
}
