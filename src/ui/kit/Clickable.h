#pragma once

#include "engine/scene/Node.h"

namespace Kestrom {

/// The base of everything that is pressed: it has the states and events, and its QML file has the look.
/// While it is not interactable it still keeps presses from whatever lies below.
class Clickable : public engine::Node {
    Q_OBJECT
    QML_ELEMENT

    SHOWN(bool, interactable, true);
    SHOWN(bool, isHovered);
    SHOWN(bool, isPressed);

public:
    Clickable();

signals:
    void onClick();
    void onRightClick();

protected:
    void OnDisable() override;
    void hoverEnterEvent(QHoverEvent*) override { isHovered = true; }
    void hoverLeaveEvent(QHoverEvent*) override { isHovered = false; }
    void mousePressEvent(QMouseEvent* parEvent) override;
    void mouseReleaseEvent(QMouseEvent* parEvent) override;
    void mouseUngrabEvent() override { isPressed = false; }
};

} // namespace Kestrom
