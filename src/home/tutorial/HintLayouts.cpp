/*
 * Fills the two tutorial displays, a plain box and a text with an arrow, with text and click
 * actions. The arrow display also turns an anchor into a pivot and a dock for its arrow.
 */
#include "home/tutorial/HintLayouts.h"

#include "data/localisation/Localise.h"
#include "engine/text/Label.h"
#include "ui/widgets/QuorinButtonDock.h"

namespace Kestrom {
namespace {

// Raw text is shown as it is; anything else is looked up as a localisation key.
void ShowText(engine::Label* parLabel, const QString& parText, bool parIsRaw) {
    engine::Require(parLabel, "hint text").SetText(parIsRaw ? parText : Localise(parText));
}

} // namespace

void HintGotItLayout::SetText(const QString& parText, bool parIsRaw) {
    ShowText(panelText, parText, parIsRaw);
}

// Adds to the listeners already there, so the caller must do this once for each box.
void HintGotItLayout::AddGotItButtonClickListener(std::function<void()> parAction) {
    engine::Require(gotItButton, "got-it button").AddClickListener(this, std::move(parAction));
}

void HintTextArrowLayout::OnCreate() {
    // The display may wake only after its hint has asked for the button.
    engine::SetActive(gotItButton, isGotItButtonEnabled);
}

void HintTextArrowLayout::SetText(const QString& parText, bool parIsRaw) {
    ShowText(text, parText, parIsRaw);
}

// For TOP_CENTER the pivot (0.5, 0) is the middle of the display's lower edge, so the text stands
// above the point and the arrow hangs from bottomCenterArrowDock. NONE keeps the earlier pivot and
// arrow.
void HintTextArrowLayout::SetAnchor(ArrowAnchor parArrowAnchor) {
    struct Placement {
        QPointF pivot;
        QQuickItem* dock = nullptr;
    };
    Placement locPlacement;
    switch (parArrowAnchor) {
    case ArrowAnchor::MID_LEFT:
        locPlacement = {{1, 0.5}, midLeftArrowDock};
        break;
    case ArrowAnchor::MID_RIGHT:
        locPlacement = {{0, 0.5}, midRightArrowDock};
        break;
    case ArrowAnchor::TOP_CENTER:
        locPlacement = {{0.5, 0}, bottomCenterArrowDock};
        break;
    case ArrowAnchor::BOTTOM_CENTER:
        locPlacement = {{0.5, 1}, topCenterArrowDock};
        break;
    case ArrowAnchor::NONE:
        return;
    }
    pivot = locPlacement.pivot;
    if (arrow && locPlacement.dock)
        engine::SetParent(arrow, locPlacement.dock, engine::Placement::KEEP_LOCAL);
}

void HintTextArrowLayout::EnableGotItButton(std::function<void()> parAction) {
    QuorinButtonDock& locButton = engine::Require(gotItButton, "got-it button");
    isGotItButtonEnabled = true;
    engine::SetActive(&locButton, true);
    // The same display can be shown again, and an older listener would run its action along with
    // the new one.
    locButton.RemoveAllClickListeners();
    locButton.AddClickListener(this, std::move(parAction));
}

} // namespace Kestrom
