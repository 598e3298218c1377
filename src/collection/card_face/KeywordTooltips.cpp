#include "collection/card_face/KeywordTooltips.h"

#include "engine/text/Label.h"
#include "ui/tooltips/Tooltipable.h"

#include <QQuickWindow>

namespace Kestrom {

void KeywordTooltips::Show(const QStringList& parTexts) {
    while (tooltips.size() < parTexts.size())
        tooltips.append(engine::Instantiate<TooltipLayout>(tooltipTemplate, tooltipDock));
    for (int locIndex = 0; TooltipLayout * locTooltip : tooltips) {
        locTooltip->SetActive(locIndex < parTexts.size());
        locTooltip->tooltipText->SetText(parTexts.value(locIndex++));
    }
    SetActive(!parTexts.isEmpty());
}

void KeywordTooltips::OnFrame() {
    const QQuickItem* locFace = parentItem();
    isOnLeft = window() && locFace->mapToScene({locFace->width() + width(), 0}).x() > window()->width();
}

} // namespace Kestrom
