/*
 * Turns presses and drags into a value between `minValue` and `maxValue`. A press sets `isPressed`
 * and `grabOffset`, on which the later moves depend.
 */
#include "ui/kit/Slider.h"

#include <QScopedValueRollback>

namespace Kestrom {

Slider::Slider() {
    // Keeps a flickable around the slider from taking over the drag.
    setKeepMouseGrab(true);
    setKeepTouchGrab(true);
    connect(this, &Slider::valueChanged, this, [this] {
        if (!isQuiet)
            emit onValueChanged(value);
    });
}

void Slider::SetValueWithoutNotify(double parValue) {
    const QScopedValueRollback locQuiet(isQuiet, true);
    value = parValue;
}

double Slider::Travel() const {
    // At least 1, because it is divided by even when the handle fills the track.
    return std::max(1.0, (isVertical ? height() : width()) - handleLength);
}

double Slider::DistanceAt(QPointF parPoint) const {
    return (isVertical ? height() - parPoint.y() : parPoint.x()) - handleLength / 2;
}

void Slider::mousePressEvent(QMouseEvent* parEvent) {
    // An empty range is refused, as the division below needs a width.
    isPressed = interactable && parEvent->button() == Qt::LeftButton && maxValue > minValue;
    if (!isPressed)
        return;
    // A press on the handle takes it where it is; one beside it fetches it.
    grabOffset = DistanceAt(parEvent->position()) - Travel() * (value - minValue) / (maxValue - minValue);
    // With a travel of 100, a handle of 20 and the value halfway, a press at 65 is 5 off and moves
    // nothing; one at 90 is 30 off and sets the fraction to 0.8.
    if (std::abs(grabOffset) <= handleLength / 2)
        return;
    grabOffset = 0;
    mouseMoveEvent(parEvent);
}

void Slider::mouseMoveEvent(QMouseEvent* parEvent) {
    if (!isPressed)
        return;
    const double locFraction = std::clamp((DistanceAt(parEvent->position()) - grabOffset) / Travel(), 0.0, 1.0);
    const double locValue = std::lerp(*minValue, *maxValue, locFraction);
    value = wholeNumbers ? std::round(locValue) : locValue;
}

void Slider::mouseReleaseEvent(QMouseEvent*) {
    if (!isPressed)
        return;
    isPressed = false;
    emit onRelease();
}

} // namespace Kestrom
