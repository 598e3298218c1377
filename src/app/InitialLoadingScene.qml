import QtQuick
import Quorin.App
import Quorin.Engine
import Quorin.Ui

InitialLoadingScreen {
    id: screen

    loadingImage: emblem
    loadingText: dots
    progressBar: bar

    Backdrop {}

    Sprite {
        id: emblem

        name: "ui/emblem"
        width: 380
        height: 380
        anchors { centerIn: parent; verticalCenterOffset: -130 }
    }

    Title {
        id: title

        text: "Quorin"
        font { pixelSize: Theme.logoSize; letterSpacing: 8 }
        anchors { horizontalCenter: parent.horizontalCenter; top: emblem.bottom }
    }

    Gauge {
        id: bar

        value: screen.progress
        width: 620
        anchors { horizontalCenter: parent.horizontalCenter; top: title.bottom; topMargin: Theme.gapLarge }
    }

    // No words: the language is not known until the main scene has loaded.
    Label {
        id: dots

        text: "• • •"
        color: Theme.textMuted
        anchors { horizontalCenter: parent.horizontalCenter; top: bar.bottom; topMargin: Theme.gap }
    }
}
