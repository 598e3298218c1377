import QtQuick
import Quorin.Home
import Quorin.Ui

TopBarButton {
    id: button

    readonly property alias dot: dot
    readonly property alias count: count

    icon: "friends"

    NotificationDot { id: dot }
    CountPill { id: count; hue: Theme.success; visible: false; anchors.verticalCenterOffset: button.size * 0.72 }
}
