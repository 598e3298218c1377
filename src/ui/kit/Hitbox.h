#pragma once

#include "engine/scene/Node.h"

namespace Kestrom {

/// Draws nothing, and keeps presses, hovering and the wheel from whatever lies below.
class Hitbox : public engine::Node {
    Q_OBJECT
    QML_ELEMENT

public:
    Hitbox() {
        setAcceptedMouseButtons(Qt::AllButtons);
        setAcceptHoverEvents(true);
    }

protected:
    void mousePressEvent(QMouseEvent*) override {}
    void mouseDoubleClickEvent(QMouseEvent*) override {}
    void hoverEnterEvent(QHoverEvent*) override {}
    void hoverMoveEvent(QHoverEvent*) override {}
    void wheelEvent(QWheelEvent*) override {}
};

} // namespace Kestrom
