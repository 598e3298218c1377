import QtQuick
import Quorin.Data
import Quorin.Ui

// One size for the captions of a row of buttons: the largest at which every one of them fits its button. Alone, each
// caption shrinks as far as its own words need, and a longer word then looks smaller than its neighbours.
FontMetrics {
    id: even

    // The caption texts of a row of tabs (the `label` of a `Caption`), shown or not.
    property var labels: []
    // A row of standard buttons, shown or not.
    property var docks: []
    readonly property real size: {
        let locSize = Theme.titleSize
        const locFit = (parText, parWidth, parHeight) => {
            locSize = Math.min(locSize, parHeight * 0.44)
            const locWidth = advanceWidth(parText.replace(/<[^>]*>/g, "")) / font.pixelSize
            if (locWidth > 0)
                locSize = Math.min(locSize, parWidth / locWidth)
        }
        for (const locLabel of labels)
            if (locLabel && locLabel.parent)
                locFit(locLabel.text, locLabel.width, locLabel.parent.height)
        // The room that a standard button leaves its text: its width less the margins and the icon beside the text.
        for (const locDock of docks) {
            if (!locDock || !locDock.textKeyword)
                continue
            const locIcon = !locDock.buttonIconSprite ? 0
                          : Math.min(locDock.buttonIconWidth, locDock.height * 0.56) + Theme.gapSmall * 1.5
            locFit(locDock.isRawText ? locDock.textKeyword : Loc.tr(locDock.textKeyword),
                   locDock.width - Theme.captionMargin * 2 - locIcon, locDock.height)
        }
        return Math.max(1, Math.floor(locSize))
    }

    font { family: Theme.titleFont; bold: true; pixelSize: 100 }
}
