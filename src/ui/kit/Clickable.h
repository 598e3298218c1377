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

    double pressTime = 0;
};

} // namespace Kestrom
