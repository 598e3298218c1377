pragma Singleton
import QtQuick
import Quorin.Ui

// Every colour, font and spacing of the game. Sizes are for a 1920x1080 canvas.
QtObject {
    // A phone: the same canvas on a few inches, so type and controls are larger.
    readonly property bool isSmall: Arrangement.IsMobile()

    readonly property color seaLight: "#1d5266"
    readonly property color seaDark: "#080d1a"
    readonly property color slate: "#222d46"
    readonly property color slateLight: "#31406a"
    readonly property color slateDark: "#141b2e"
    readonly property color goldLight: "#fbe7a6"
    readonly property color gold: "#e8b854"
    readonly property color goldDark: "#b07c2a"
    readonly property color amberLight: "#ffd777"
    readonly property color amberDark: "#dc922c"
    readonly property color parchment: "#f3e9cf"
    readonly property color parchmentDark: "#dcc9a0"
    readonly property color ink: "#33250f"
    readonly property color choice: "#8eeaff"
    readonly property color danger: "#ff7d73"
    readonly property color success: "#8fdc7a"
    readonly property color rivalLight: "#d9b8f5"
    readonly property color rivalDark: "#6b3d96"
    readonly property color rubyLight: "#c9524c"
    readonly property color rubyDark: "#6e1f26"
    readonly property color steelLight: "#66728f"
    readonly property color steelDark: "#39425a"
    readonly property color well: "#0b1120"
    readonly property color shadow: "#70000000"
    readonly property color veil: "#c0050810"
    readonly property color text: "#f6f0de"
    readonly property color textMuted: "#9fb0c9"

    readonly property color prairie: "#d3c285"
    readonly property color forest: "#6cc260"
    readonly property color lake: "#5fb0f0"
    readonly property color mountain: "#ec7f62"
    readonly property color desert: "#f4c04e"

    readonly property string titleFont: "Quorin Title"
    readonly property string textFont: "Inter"
    readonly property int logoSize: 132
    readonly property int titleSize: isSmall ? 58 : 52
    readonly property int headingSize: isSmall ? 42 : 34
    readonly property int textSize: isSmall ? Math.max(33, smallSize) : 26
    // A phone's reader needs letters of about 12 of its points, at the screen's density.
    readonly property int smallSize: isSmall ? Arrangement.SmallestTextSize() : 20

    readonly property int gapSmall: 8
    readonly property int gap: 18
    readonly property int gapLarge: 36
    readonly property int radius: 16
    readonly property real edge: 2
    // A finger needs about 44 points. On a small screen a control takes presses around its face up to that, halfway
    // to the next: controls a gap apart are as far from each other as a finger's place.
    readonly property int targetSize: isSmall ? Arrangement.SmallestTargetSize() : controlHeight
    readonly property int controlHeight: isSmall ? targetSize - gap : 68
    // Between a button's edge and its caption; a small screen gives the larger words more of the button.
    readonly property int captionMargin: isSmall ? gapSmall : gap

    readonly property real disabledOpacity: 0.4
    readonly property int quickMs: 120
    readonly property int calmMs: 220
}
