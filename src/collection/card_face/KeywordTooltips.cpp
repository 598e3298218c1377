#include "collection/card_face/KeywordTooltips.h"

#include "engine/text/Label.h"

#include <QQuickWindow>

namespace Kestrom {

void KeywordTooltips::Show(const QStringList& parTexts) {
    while (tooltips.size() < parTexts.size())
        tooltips.append(engine::Instantiate(tooltipTemplate, tooltipDock));
    for (int locIndex = 0; QQuickItem * locTooltip : tooltips) {
        engine::SetActive(locTooltip, locIndex < parTexts.size());
        engine::GetComponentInChildren<engine::Label>(locTooltip, true)->SetText(parTexts.value(locIndex++));
    }
    SetActive(!parTexts.isEmpty());
}

void KeywordTooltips::OnFrame() {
    const QQuickItem* locFace = parentItem();
    isOnLeft = window() && locFace->mapToScene({locFace->width() + width(), 0}).x() > window()->width();
}

} // namespace Kestrom
