import QtQuick
import Quorin.SignIn
// It has no backdrop of its own: the intro scene lies below it.
WelcomeSceneLayout {
    z: 1
    welcomeLayout: view
    canvases: [view]

    WelcomeView { id: view; anchors.fill: parent }
}
