#pragma once

#include "engine/scene/Behaviour.h"

namespace Kestrom {

/// Tells of the clicks on its item, without taking them from it. A long touch counts as a right click.
class ClickRelay : public engine::Behaviour {
    Q_OBJECT
    QML_ANONYMOUS

protected:
    virtual void OnClicked(QPointF parScreenPoint, bool parIsLeftClick) = 0;
    /// Whether the pointer is over the item with nothing in between.
    bool IsPointedAt() const;

    void OnEnable() override;
    void OnFrame() override;

private:
    bool wasPressedHere = false;
    double pressTime = 0;
};

struct ClickEventData {
    double clickX;
    double clickY;
    bool isLeftClick;
};

/// Relays left and right clicks, each with its screen point.
class MobileFriendlyButton : public ClickRelay {
    Q_OBJECT
    QML_ELEMENT

signals:
    void onLeftClick(Kestrom::ClickEventData parClick);
    void onRightClick(Kestrom::ClickEventData parClick);

protected:
    void OnClicked(QPointF parScreenPoint, bool parIsLeftClick) override;
};

} // namespace Kestrom
