/*
 * Collects the window's events as they arrive and hands them out frame by frame. `eventFilter`
 * records pointer states through `Record` and gathers keys in the `next` sets; `BeginFrame` then
 * fixes what the queries answer until the next frame, except for `keysHeld`, which changes with
 * the events.
 */
#include "engine/input/Input.h"

#include "engine/scene/Stage.h"

#include <QInputDevice>
#include <QTouchEvent>

namespace engine {

Input::Input(QObject& parWindow) {
    parWindow.installEventFilter(this);
}

QPointF Input::Position() const {
    return Stage::Get().Canvas()->mapFromScene(current.position);
}

QPointF Input::PixelPosition() const {
    return current.position * Stage::Get().effectiveDevicePixelRatio();
}

bool Input::IsTouchSupported() const {
    return std::ranges::any_of(QInputDevice::devices(), [](const QInputDevice* parDevice) {
        return parDevice->type() == QInputDevice::DeviceType::TouchScreen;
    });
}

void Input::BeginFrame() {
    heldBefore = current.buttons;
    // One button change a frame: a press and a release that arrive together are seen in two
    // successive frames. Once the queue is empty, the newest state counts.
    current = changes.empty() ? latest : changes.front();
    if (!changes.empty())
        changes.pop_front();
    keysDown = std::exchange(nextKeysDown, {});
    keysUp = std::exchange(nextKeysUp, {});
}

void Input::Record(const PointerState& parState) {
    // `exchange` returns the state before this one. Mere movement replaces `latest` without
    // queueing, so a fast mouse cannot make the input lag behind.
    if (std::exchange(latest, parState).buttons != parState.buttons)
        changes.push_back(parState);
}

bool Input::eventFilter(QObject*, QEvent* parEvent) {
    switch (parEvent->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
        // Mouse events that stem from a touch screen are skipped, because the touch events below
        // already report that finger.
        if (const auto* locMouse = static_cast<QMouseEvent*>(parEvent);
            locMouse->deviceType() != QInputDevice::DeviceType::TouchScreen)
            Record({locMouse->position(), locMouse->buttons(), 0, true});
        break;
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        if (const auto& locPoints = static_cast<QTouchEvent*>(parEvent)->points(); !locPoints.isEmpty()) {
            const bool locHasEnded = parEvent->type() == QEvent::TouchEnd;
            Record({locPoints.first().position(), locHasEnded ? Qt::NoButton : Qt::LeftButton, int(locPoints.size()),
                    true});
            // The frame of the release still sees the finger; the frames after it do not.
            if (locHasEnded)
                latest = {latest.position};
        }
        break;
    case QEvent::TouchCancel:
        // Keeps the position but drops the buttons, so a cancelled touch is seen as a release.
        Record({latest.position});
        break;
    case QEvent::Leave:
        // A pointer that is dragged out of the window with a button held still counts as present.
        latest.isPresent = bool(latest.buttons);
        break;
    case QEvent::KeyPress:
        if (const auto* locKey = static_cast<QKeyEvent*>(parEvent); !locKey->isAutoRepeat()) {
            nextKeysDown.insert(locKey->key());
            keysHeld.insert(locKey->key());
        }
        break;
    case QEvent::KeyRelease:
        if (const auto* locKey = static_cast<QKeyEvent*>(parEvent); !locKey->isAutoRepeat()) {
            nextKeysUp.insert(locKey->key());
            keysHeld.remove(locKey->key());
        }
        break;
    case QEvent::FocusOut:
        // The releases of keys still held may go to another window, and those keys would stay held
        // here.
        keysHeld.clear();
        break;
    default:
        break;
    }
    // Filters nothing out: the window still handles each event.
    return false;
}

} // namespace engine
