#pragma once

#include "engine/Service.h"

#include <QObject>
#include <QPointF>
#include <QSet>
#include <deque>

namespace engine {

/// The state of pointer and keyboard in this frame, whichever item takes the events. The first finger counts as
/// the left button. "Down" and "up" are true for one frame; a press and its release never share one.
class Input : public QObject, public Service<Input> {
    Q_OBJECT

public:
    explicit Input(QObject& parWindow);

    /// As a screen point.
    QPointF Position() const;
    /// In device pixels, for distances that depend on the screen's density.
    QPointF PixelPosition() const;
    /// False while the mouse is outside the window, and between touches.
    bool IsPointerPresent() const { return current.isPresent; }

    bool IsButtonDown(Qt::MouseButton parButton) const {
        return IsButtonHeld(parButton) && !heldBefore.testFlag(parButton);
    }
    bool IsButtonHeld(Qt::MouseButton parButton) const { return current.buttons.testFlag(parButton); }
    bool IsButtonUp(Qt::MouseButton parButton) const {
        return !IsButtonHeld(parButton) && heldBefore.testFlag(parButton);
    }

    /// True in a frame in which any button went down or up.
    bool HasButtonChanged() const { return current.buttons != heldBefore; }

    int TouchCount() const { return current.touchCount; }
    bool IsTouchSupported() const;

    bool IsKeyDown(Qt::Key parKey) const { return keysDown.contains(parKey); }
    bool IsKeyUp(Qt::Key parKey) const { return keysUp.contains(parKey); }
    bool IsKeyHeld(Qt::Key parKey) const { return keysHeld.contains(parKey); }
    bool IsAnyKeyDown() const { return !keysDown.isEmpty(); }
    bool IsAnythingHeld() const { return current.buttons || !keysHeld.isEmpty() || IsAnyKeyDown(); }

    void BeginFrame();

protected:
    bool eventFilter(QObject* parWindow, QEvent* parEvent) override;

private:
    struct PointerState {
        QPointF position;
        Qt::MouseButtons buttons;
        int touchCount = 0;
        bool isPresent = false;
    };

    void Record(const PointerState& parState);

    PointerState current;
    PointerState latest;
    /// The changes of buttons that no frame has seen yet.
    std::deque<PointerState> changes;
    Qt::MouseButtons heldBefore;
    QSet<int> keysHeld, keysDown, keysUp, nextKeysDown, nextKeysUp;
};

} // namespace engine
