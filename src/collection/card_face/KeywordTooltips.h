#pragma once

#include "engine/scene/Node.h"

namespace Kestrom {

class TooltipLayout;

/// The explanations of a card's keywords, beside its face on whichever side has room.
class KeywordTooltips : public engine::Node {
    Q_OBJECT
    QML_ELEMENT

    LINK(QQmlComponent, tooltipTemplate);
    LINK(QQuickItem, tooltipDock);
    SHOWN(bool, isOnLeft);

public:
    /// No texts hide the panel.
    void Show(const QStringList& parTexts);

protected:
    void OnEnable() override { OnFrame(); }
    void OnFrame() override;

private:
    QList<TooltipLayout*> tooltips;
};

} // namespace Kestrom
