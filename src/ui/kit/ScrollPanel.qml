import QtQuick
import Quorin.Ui

// Scrolls its one child, such as `Column { width: parent.width }`, which becomes its `content`.
ScrollView {
    id: view

    default property alias items: holder.data
    readonly property Item body: holder.children.length > 0 ? holder.children[0] : null
    readonly property real wheelStep: 130

    content: body
    flickable: flick
    scrollbar: bar

    Flickable {
        id: flick

        clip: true
        interactive: view.canScroll
        boundsBehavior: Flickable.StopAtBounds
        flickableDirection: view.isHorizontal ? Flickable.HorizontalFlick : Flickable.VerticalFlick
        contentWidth: view.isHorizontal && view.body ? view.body.x + view.body.width : width
        contentHeight: !view.isHorizontal && view.body ? view.body.y + view.body.height : height
        anchors {
            fill: parent
            rightMargin: view.isHorizontal ? 0 : bar.width
            bottomMargin: view.isHorizontal ? bar.height : 0
        }

        Item { id: holder; width: flick.width; height: flick.height }
    }

    MouseArea {
        acceptedButtons: Qt.NoButton
        anchors.fill: parent
        onWheel: wheel => view.ScrollBy(-(wheel.angleDelta.y || wheel.angleDelta.x) / 120 * view.wheelStep)
    }

    ScrollHandle {
        id: bar

        isVertical: !view.isHorizontal
        interactable: view.canScroll
        width: isVertical ? implicitWidth : view.width
        height: isVertical ? view.height : implicitHeight
        anchors { right: parent.right; bottom: parent.bottom }
    }
}
