import QtQuick
import Quorin.Data
import Quorin.Engine
import Quorin.MatchView
import Quorin.Ui

// The relic that the artifacts of an arena match rebuild: each artifact found lays one more piece.
ArtifactPuzzleLayout {
    id: puzzle

    readonly property int columns: 3
    readonly property int rows: 2
    readonly property real pieceSize: Theme.isSmall ? 80 : 56

    width: frame.width
    height: frame.height + caption.height
    puzzlePieces: [piece0, piece1, piece2, piece3, piece4, piece5]

    // The whole relic, of which a piece shows its own part.
    component Relic: Item {
        width: puzzle.pieceSize * puzzle.columns
        height: puzzle.pieceSize * puzzle.rows

        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.seaLight }
                GradientStop { position: 1; color: Theme.rivalDark }
            }
        }
        Glow { tint: Theme.amberLight; opacity: 0.8; anchors { fill: parent; margins: -parent.height * 0.2 } }
        Icon { icon: "crown"; size: parent.height * 0.8; tint: Theme.goldLight; anchors.centerIn: parent }
    }

    component Piece: Item {
        required property int index

        x: (index % puzzle.columns) * puzzle.pieceSize
        y: Math.floor(index / puzzle.columns) * puzzle.pieceSize
        width: puzzle.pieceSize
        height: puzzle.pieceSize
        clip: true
        onVisibleChanged: if (visible) arrival.restart()

        Relic { x: -parent.x; y: -parent.y }
        Rectangle { color: "transparent"; border { width: 1; color: Theme.goldDark } anchors.fill: parent }
        NumberAnimation on opacity { id: arrival; running: false; from: 0; to: 1; duration: 600; easing.type: Easing.OutQuad }
    }

    Panel {
        id: frame

        width: board.width + Theme.gap * 2
        height: board.height + Theme.gap * 2

        Item {
            id: board

            width: puzzle.pieceSize * puzzle.columns
            height: puzzle.pieceSize * puzzle.rows
            anchors.centerIn: parent

            // The places still to fill.
            Grid {
                columns: puzzle.columns

                Repeater {
                    model: puzzle.columns * puzzle.rows

                    Rectangle {
                        width: puzzle.pieceSize
                        height: puzzle.pieceSize
                        color: Theme.well
                        border { width: 1; color: Theme.steelDark }

                        Icon { icon: "puzzle"; size: parent.width * 0.5; tint: Theme.steelDark; anchors.centerIn: parent }
                    }
                }
            }

            Piece { id: piece0; index: 0 }
            Piece { id: piece1; index: 1 }
            Piece { id: piece2; index: 2 }
            Piece { id: piece3; index: 3 }
            Piece { id: piece4; index: 4 }
            Piece { id: piece5; index: 5 }
        }
    }
    Label {
        id: caption

        text: Loc.tr("ARTIFACT_PUZZLE_PROGRESS", puzzle.puzzlePieceCount, puzzle.columns * puzzle.rows)
        font.pixelSize: Theme.smallSize
        // It lies on the shore or the sea, not on a panel.
        color: Theme.text
        style: Text.Raised
        styleColor: Theme.shadow
        anchors { top: frame.bottom; topMargin: Theme.gapSmall; horizontalCenter: frame.horizontalCenter }
    }
}
