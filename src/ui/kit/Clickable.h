#pragma once

#include "ui/kit/Selectable.h"

namespace Kestrom {

/// The base of everything that is pressed: it has the states and events, and its QML file has the look.
/// A long touch counts as a right click where somebody listens for one.
class Clickable : public Selectable {
    Q_OBJECT
    QML_ELEMENT

    SHOWN(bool, isPressed);
    /// Empty for silence.
    FIELD(QString, clickSound, "sounds/ui/click");
    FIELD(QString, hoverSound);

public:
    static constexpr double LONG_TOUCH_SECONDS = 0.5;

    Clickable();

    /// Where a press reaches it, in its own points: its face, which a small screen widens around it to the place that
    /// a finger needs. Another control's face within that place keeps its own presses.
    QRectF PressPlace() const;
    bool contains(const QPointF& parPoint) const override;

signals:
    void onClick();
    void onRightClick();

protected:
    /// What a click does before `onClick` is raised.
    virtual void OnClicked() {}

    void OnDisable() override;
    void mousePressEvent(QMouseEvent* parEvent) override;
    void mouseReleaseEvent(QMouseEvent* parEvent) override;
    void mouseUngrabEvent() override { isPressed = false; }
    void keyPressEvent(QKeyEvent* parEvent) override;

private:
    void Activate();
    /// No other control's face lies at this point of its own.
    bool IsNoOtherFace(QPointF parPoint) const;

    double pressTime = 0;
};

} // namespace Kestrom
