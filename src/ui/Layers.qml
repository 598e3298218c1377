pragma Singleton
import QtQuick

// The `z` of each kind of shared panel inside `GuiView`, from the bottom up. All lie above the screens.
QtObject {
    readonly property int topBar: 10
    readonly property int chat: 15
    // Behind the settings menu, the options and the friend list.
    readonly property int genericBackdrop: 20
    readonly property int menu: 25
    // Options, daily quests and rewards, purchases.
    readonly property int dialog: 30
    readonly property int reward: 40
    // Quest progress, over the rewards that bring it and under the prompts that wait for an answer.
    readonly property int questProgress: 42
    readonly property int accountPrompt: 45
    readonly property int tutorialBackdrop: 50
    readonly property int hint: 55
    readonly property int sceneLoading: 60
    readonly property int splash: 65
    readonly property int waiting: 70
    readonly property int prompt: 75
    readonly property int connection: 80
    readonly property int notice: 85
    readonly property int tooltip: 90
    readonly property int developer: 100
}
