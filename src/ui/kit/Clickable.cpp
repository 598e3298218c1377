#include "ui/kit/Clickable.h"

#include "engine/time/FrameLoop.h"
#include "ui/kit/ControlSound.h"

namespace Kestrom {

Clickable::Clickable() {
    connect(this, &Selectable::onPointerEnter, this, [this] {
        if (interactable)
            PlayControlSound(hoverSound);
    });
}

void Clickable::OnDisable() {
    Selectable::OnDisable();
    isPressed = false;
}

void Clickable::mousePressEvent(QMouseEvent* parEvent) {
    if (parEvent->button() != Qt::LeftButton)
        return;
    isPressed = *interactable;
    pressTime = engine::FrameLoop::Get().RealTime();
}

void Clickable::mouseReleaseEvent(QMouseEvent* parEvent) {
    const bool locWasPressed = isPressed;
    const bool locIsTouch = parEvent->deviceType() == QInputDevice::DeviceType::TouchScreen;
    isPressed = false;
    if (locIsTouch)
        isHovered = false;
    if (!interactable || !contains(parEvent->position()))
        return;
    const bool locIsLongTouch = locIsTouch && engine::FrameLoop::Get().RealTime() - pressTime >= LONG_TOUCH_SECONDS &&
                                isSignalConnected(QMetaMethod::fromSignal(&Clickable::onRightClick));
    if (parEvent->button() == Qt::RightButton || locIsLongTouch)
        emit onRightClick();
    else if (locWasPressed)
        Activate();
}

void Clickable::keyPressEvent(QKeyEvent* parEvent) {
    const int locKey = parEvent->key();
    if (!hasActiveFocus() || (locKey != Qt::Key_Return && locKey != Qt::Key_Enter && locKey != Qt::Key_Space))
        Selectable::keyPressEvent(parEvent);
    else if (interactable && !parEvent->isAutoRepeat())
        Activate();
}

void Clickable::Activate() {
    PlayControlSound(clickSound);
    OnClicked();
    emit onClick();
}

} // namespace Kestrom
