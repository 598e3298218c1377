#include "ui/kit/Clickable.h"

namespace Kestrom {

Clickable::Clickable() {
    setAcceptedMouseButtons(Qt::LeftButton | Qt::RightButton);
    setAcceptHoverEvents(true);
}

void Clickable::OnDisable() {
    isHovered = false;
    isPressed = false;
}

void Clickable::mousePressEvent(QMouseEvent* parEvent) {
    if (parEvent->button() == Qt::LeftButton)
        isPressed = *interactable;
}

void Clickable::mouseReleaseEvent(QMouseEvent* parEvent) {
    const bool locWasPressed = isPressed;
    isPressed = false;
    if (!interactable || !contains(parEvent->position()))
        return;
    if (parEvent->button() == Qt::RightButton)
        emit onRightClick();
    else if (locWasPressed)
        emit onClick();
}

} // namespace Kestrom
