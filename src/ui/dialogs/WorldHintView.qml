import QtQuick
import Quorin.Ui

WorldHintLayout {
    godItButton: gotIt
    hintText: hint
    anchors.fill: parent

    DialogFrame {
        Label { id: hint; width: parent.width; wrapMode: Text.Wrap; horizontalAlignment: Text.AlignHCenter }

        QuorinButtonDock {
            id: gotIt

            textKeyword: "PROMPT_TEXT_GOT_IT"
            isPrimary: true
            anchors.horizontalCenter: parent.horizontalCenter
        }
    }
}
