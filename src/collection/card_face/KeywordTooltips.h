#pragma once

#include "engine/scene/Node.h"

#include <QPointer>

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
    friend class KeepsTipsClear;

    QList<TooltipLayout*> tooltips;
    /// Panels over the screen's edge that the tips must not run under.
    static inline QList<QPointer<QQuickItem>> clearedPanels;
};

/// Put in a panel that stands over a part of the screen, it sends the keyword tips of a card beside it to the other
/// side of the card.
class KeepsTipsClear : public engine::Node {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnEnable() override { KeywordTooltips::clearedPanels.append(parentItem()); }
    void OnDisable() override { KeywordTooltips::clearedPanels.removeAll(parentItem()); }
};

} // namespace Kestrom
