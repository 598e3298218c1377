import QtQuick
import Quorin.Ui

// The shared panels of this layer. The main scene adds those of the layers above, each at its `z` of `Layers`.
GuiManager {
    dialogManager: dialogs
    notificationsLayout: notifications
    connectionQueueProgressLayout: queue
    loadingDialogGui: loading
    sceneLoadingPanel: cover
    sceneLoadingPanelLongAnimation: cover.longAnimation
    clientOutdatedPanel: outdated
    versionText: version
    frameTimeLabel: frameTime
    tooltipLayouts: [stoneTooltip, paperTooltip]
    accountLayoutTemplate: Component { AccountBadge {} }
    cursorNormal: "cursors/normal"
    cursorMouseDown: "cursors/pressed"
    cursorHighlight: "cursors/highlight"
    cursorCancel: "cursors/cancel"
    cursorHotspot: Qt.point(0.05, 0.05)
    anchors.fill: parent

    DialogManager {
        id: dialogs

        genericModalBackground: genericBackdrop
        tutorialModalBackground: tutorialBackdrop
        defaultTutorialModalBackgroundColor: Qt.alpha(Theme.seaDark, 0.6)
        promptPanelLayout: prompt
        victoryPromptPanelLayout: victoryPrompt
        hintPanelLayout: hint
    }

    Label {
        id: version

        visible: false
        color: Theme.textMuted
        font.pixelSize: Theme.smallSize
        anchors { left: parent.left; top: parent.top; margins: Theme.gap }
    }

    Veil { id: genericBackdrop; z: Layers.genericBackdrop; visible: false; color: Qt.alpha(Theme.seaDark, 0.55) }
    TutorialBackdrop { id: tutorialBackdrop; z: Layers.tutorialBackdrop; visible: false }
    WorldHintView { id: hint; z: Layers.hint; visible: false }
    SceneLoadingCover { id: cover; z: Layers.sceneLoading; visible: false }
    LoadingDialogView { id: loading; z: Layers.waiting; visible: false }
    ConnectionQueueView { id: queue; z: Layers.waiting; visible: false }
    PromptPanel { id: victoryPrompt; z: Layers.prompt; visible: false; icon: "laurels" }
    PromptPanel { id: prompt; z: Layers.prompt; visible: false }
    ClientOutdatedPanel { id: outdated; z: Layers.connection; visible: false }
    NotificationsView { id: notifications; z: Layers.notice }
    TooltipPanel { id: stoneTooltip; z: Layers.tooltip; visible: false }
    TooltipPanel { id: paperTooltip; z: Layers.tooltip; visible: false; design: Tooltipable.PAPER; isPaper: true }

    // Shown in the debug mode, for measuring a screen by eye.
    DisplayFramePerSec {
        id: frameTime

        z: Layers.developer
        visible: false
        width: parent.width
        height: Math.floor(parent.height * 2 / 100)

        Label {
            text: frameTime.text
            color: Qt.rgba(0.5, 0, 0, 1)
            font.pixelSize: Math.max(1, frameTime.height)
            anchors.fill: parent
        }
    }
}
