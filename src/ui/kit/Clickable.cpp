#include "ui/kit/Clickable.h"

#include "engine/scene/Stage.h"
#include "engine/time/FrameLoop.h"
#include "ui/kit/ControlSound.h"
#include "ui/small_screen/MobileFriendlyTransformManager.h"

namespace Kestrom {
namespace {

// While set, controls are reached only on their faces: a control asking whose face lies under a point of its widened
// place must not find itself, nor another one through its widened place.
bool isSeekingFaces = false;

} // namespace

Clickable::Clickable() {
    connect(this, &Selectable::onPointerEnter, this, [this] {
        if (interactable)
            PlayControlSound(hoverSound);
    });
}

QRectF Clickable::PressPlace() const {
    const QRectF locFace = boundingRect();
    if (!MobileFriendlyTransformManager::IsMobile())
        return locFace;
    // The finger's place is in points of the canvas; this control may be drawn scaled.
    const QQuickItem* locCanvas = engine::Stage::Get().Canvas();
    const QRectF locUnit = mapRectToItem(locCanvas, QRectF(0, 0, 1, 1));
    if (locUnit.width() <= 0 || locUnit.height() <= 0)
        return locFace;
    const double locTarget = MobileFriendlyTransformManager::SmallestTargetSize();
    const double locWiderBy = std::max(0.0, locTarget / locUnit.width() - locFace.width()) / 2;
    const double locTallerBy = std::max(0.0, locTarget / locUnit.height() - locFace.height()) / 2;
    return locFace.adjusted(-locWiderBy, -locTallerBy, locWiderBy, locTallerBy);
}

bool Clickable::contains(const QPointF& parPoint) const {
    if (Selectable::contains(parPoint))
        return true;
    const QRectF locFace = boundingRect();
    if (isSeekingFaces || !isVisible() || !PressPlace().contains(parPoint))
        return false;
    // The point as far on the other side of it as the face is on this one: a control's face there is at least as
    // near, and a press between two controls goes to the nearer.
    const QPointF locNearest(std::clamp(parPoint.x(), locFace.left(), locFace.right()),
                             std::clamp(parPoint.y(), locFace.top(), locFace.bottom()));
    return IsNoOtherFace(parPoint) && IsNoOtherFace(parPoint * 2 - locNearest);
}

bool Clickable::IsNoOtherFace(QPointF parPoint) const {
    isSeekingFaces = true;
    const engine::Stage& locStage = engine::Stage::Get();
    const QQuickItem* locFound = locStage.SeekPressTargetAt(mapToItem(locStage.Canvas(), parPoint));
    isSeekingFaces = false;
    // Whatever else lies there gives the press to the nearest control: a panel, the board, a control that takes no
    // input now, or a control that this one is drawn on, as a button on a tile or over a backdrop.
    for (; locFound != nullptr; locFound = locFound->parentItem())
        if (const auto* locControl = qobject_cast<const Selectable*>(locFound); locControl && locControl->interactable)
            return locFound == this || isAncestorOf(locFound) ||
                   locFound->boundingRect().contains(locFound->mapRectFromItem(this, boundingRect()));
    return true;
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
