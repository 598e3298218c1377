#pragma once

#include "engine/scene/Node.h"

namespace Kestrom {

/// The base of every control: whether it takes input, whether it is pointed at, and its keyboard neighbours.
/// While it is not interactable it still keeps presses from whatever lies below.
class Selectable : public engine::Node {
    Q_OBJECT
    QML_ANONYMOUS

    SHOWN(bool, interactable, true);
    SHOWN(bool, isHovered);
    /// Reached with Shift+Tab, Up or Left.
    LINK(QQuickItem, selectPrevious);
    /// Reached with Tab, Down or Right.
    LINK(QQuickItem, selectNext);

public:
    Selectable();

    /// Takes the keyboard.
    virtual void Select() { forceActiveFocus(); }

signals:
    void onPointerEnter();
    void onPointerExit();

protected:
    void OnDisable() override;
    void hoverEnterEvent(QHoverEvent*) override { isHovered = true; }
    /// Accepting the move keeps whatever lies below from being hovered too.
    void hoverMoveEvent(QHoverEvent*) override {}
    void hoverLeaveEvent(QHoverEvent*) override { isHovered = false; }
    /// Left unaccepted, the second of two quick taps would go to whatever lies below.
    void mouseDoubleClickEvent(QMouseEvent*) override {}
    void keyPressEvent(QKeyEvent* parEvent) override;
};

} // namespace Kestrom
