/*
 * Shows a card's keyword explanations and, at each frame, works out their side and scale. `Show`
 * fills a pool of tips that grows and is reused, while `OnFrame` measures the drawn card and sets
 * `isOnLeft` and `keptScale`.
 */
#include "collection/card_face/KeywordTooltips.h"

#include "engine/scene/Stage.h"
#include "engine/text/Label.h"
#include "ui/small_screen/MobileFriendlyTransformManager.h"
#include "ui/tooltips/Tooltipable.h"

#include <QQuickWindow>

namespace Kestrom {

void KeywordTooltips::Show(const QStringList& parTexts) {
    while (tooltips.size() < parTexts.size())
        tooltips.append(engine::Instantiate<TooltipLayout>(tooltipTemplate, tooltipDock));
    for (int locIndex = 0; TooltipLayout * locTooltip : tooltips) {
        locTooltip->SetActive(locIndex < parTexts.size());
        // The index moves on here, after its use above. Past the end `value` gives an empty
        // string, so surplus tips are emptied as well as hidden.
        locTooltip->tooltipText->SetText(parTexts.value(locIndex++));
    }
    SetActive(!parTexts.isEmpty());
}

void KeywordTooltips::OnFrame() {
    const QQuickItem* locFace = parentItem();
    if (!window())
        return;
    if (MobileFriendlyTransformManager::IsMobile()) {
        const double locDrawnScale =
            locFace->mapRectToItem(engine::Stage::Get().Canvas(), QRectF(0, 0, 1, 1)).height() *
            (tooltipDock ? tooltipDock->scale() : 1);
        // A card drawn at 0.5 gives 1 / 0.5 = 2, one drawn at 1.25 stays at 1, and a height of 0
        // isn't divided by.
        keptScale = locDrawnScale > 0 ? std::max(1.0, 1 / locDrawnScale) : 1.0;
    }
    // The tips' own item has no height: their column has.
    const double locHeight = (tooltipDock ? tooltipDock->height() * tooltipDock->scale() : height()) * scale();
    // Measures the place on the right even when the tips are on the left, so the choice doesn't
    // depend on the last one and can't flip back and forth.
    const QRectF locOnRight = locFace->mapRectToScene(QRectF(locFace->width(), y(), width() * scale(), locHeight));
    // Destroyed panels leave null pointers, which must go before the search below dereferences
    // each entry.
    clearedPanels.removeAll(nullptr);
    isOnLeft =
        locOnRight.right() > window()->width() ||
        std::ranges::any_of(clearedPanels, [&](const QPointer<QQuickItem>& parPanel) {
            return parPanel->isVisible() && parPanel->mapRectToScene(parPanel->boundingRect()).intersects(locOnRight);
        });
}

} // namespace Kestrom
