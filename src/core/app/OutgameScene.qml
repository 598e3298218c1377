import QtQuick
import Quorin.Core
import Quorin.Home
import Quorin.Ui

// Screens are loaded below this scene, so its shared panels cover them.
ApplicationManager {
    z: 100

    GameSound {}
    GameResources {}

    DebugView { x: Theme.gap; y: 150; z: 1000 }

    GuiView {
        id: gui

        settingsLayout: settings
        optionsLayout: options
        topBarLayout: topBar
        gameSplashScreenGui: splash

        SettingsView { id: settings; z: Layers.menu }
        OptionsView { id: options; z: Layers.dialog }
        TopBarView { id: topBar; z: Layers.topBar }
        GameSplashScreenView { id: splash; z: Layers.splash }
    }
}
