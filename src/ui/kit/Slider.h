#pragma once

#include "ui/kit/Selectable.h"

namespace Kestrom {

/// A value that is dragged along a track. Its look is `SliderBar`.
class Slider : public Selectable {
    Q_OBJECT
    QML_ELEMENT

    SHOWN(double, value);
    SHOWN(double, minValue, 0);
    SHOWN(double, maxValue, 1);
    FIELD(bool, wholeNumbers);
    /// The largest value is then at the top.
    SHOWN(bool, isVertical);
    SHOWN(double, handleLength);
    SHOWN(bool, isPressed);

public:
    Slider();

    void SetValueWithoutNotify(double parValue);

signals:
    /// For a change by the player and for an assignment to `value` alike.
    void onValueChanged(double parValue);
    void onRelease();

protected:
    void mousePressEvent(QMouseEvent* parEvent) override;
    void mouseMoveEvent(QMouseEvent* parEvent) override;
    void mouseReleaseEvent(QMouseEvent* parEvent) override;
    void mouseUngrabEvent() override { isPressed = false; }

private:
    /// How far the handle can move.
    double Travel() const;
    /// How far along its travel the handle would be with its middle at the point.
    double DistanceAt(QPointF parPoint) const;

    double grabOffset = 0;
    bool isQuiet = false;
};

/// The slider of a scroll view, from 0 to 1. Its look is `ScrollHandle`.
class Scrollbar : public Slider {
    Q_OBJECT
    QML_ELEMENT

    /// The fraction of the content that is in view.
    SHOWN(double, shownFraction, 1);
};

} // namespace Kestrom
