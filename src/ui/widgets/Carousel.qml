import QtQuick
import Quorin.Ui

// Shows one element at a time. Each should be as large as the carousel's `page`.
SliderLayout {
    id: carousel

    readonly property alias page: page

    sliderDock: strip
    sliderScrollbar: bar

    Item {
        id: page

        clip: true
        anchors { fill: parent; bottomMargin: bar.height }

        Row {
            id: strip

            x: -bar.value * Math.max(0, width - page.width)
            height: page.height

            Behavior on x { NumberAnimation { duration: Theme.calmMs * 2; easing.type: Easing.InOutCubic } }
        }
    }

    ScrollHandle {
        id: bar

        isVertical: false
        shownFraction: 1 / Math.max(1, carousel.elementCount)
        width: carousel.elementCount * 56
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
    }

    IconButton {
        icon: "left"
        visible: carousel.elementCount > 1
        anchors { left: page.left; margins: Theme.gap; verticalCenter: page.verticalCenter }
        onOnClick: carousel.ForcePreviousElement()
    }

    IconButton {
        icon: "right"
        visible: carousel.elementCount > 1
        anchors { right: page.right; margins: Theme.gap; verticalCenter: page.verticalCenter }
        onOnClick: carousel.ForceNextElement()
    }
}
