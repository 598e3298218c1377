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
    /// What the tips are drawn larger by, on a small screen, where their card is drawn smaller: they keep the size
    /// that a phone's reader needs.
    SHOWN(double, keptScale, 1);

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
