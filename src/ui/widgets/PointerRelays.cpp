/*
 * Turns the state of buttons and touches into clicks that begin and end on the same item. OnFrame
 * notes where and when a press happened, and on release hands the click to OnClicked.
 * MobileFriendlyButton passes it on as a left or right click signal.
 */
#include "ui/widgets/PointerRelays.h"

#include "engine/input/Input.h"
#include "engine/scene/Stage.h"
#include "engine/time/FrameLoop.h"
#include "ui/kit/Clickable.h"

namespace Kestrom {

void ClickRelay::OnEnable() {
    // A press made before the item was disabled must not end as a click.
    wasPressedHere = false;
    // This makes a plain item a press target. It still passes the presses on.
    Item()->setAcceptedMouseButtons(Item()->acceptedMouseButtons() | Qt::RightButton);
}

bool ClickRelay::IsPointedAt() const {
    const engine::Input& locInput = engine::Input::Get();
    const engine::Stage& locStage = engine::Stage::Get();
    if (!locInput.IsPointerPresent() || !Item()->contains(Item()->mapFromItem(locStage.Canvas(), locInput.Position())))
        return false;
    // The press target must be the item or something inside it, so whatever else takes presses at
    // that point blocks it.
    const QQuickItem* locTarget = locStage.PressTargetAt(locInput.Position());
    return locTarget == Item() || Item()->isAncestorOf(locTarget);
}

void ClickRelay::OnFrame() {
    const engine::Input& locInput = engine::Input::Get();
    const double locNow = engine::FrameLoop::Get().RealTime();
    if (locInput.IsButtonDown(Qt::LeftButton) || locInput.IsButtonDown(Qt::RightButton)) {
        // A press elsewhere clears the flag too.
        wasPressedHere = IsPointedAt();
        pressTime = locNow;
    }
    const bool locIsLeftUp = locInput.IsButtonUp(Qt::LeftButton);
    if (!locIsLeftUp && !locInput.IsButtonUp(Qt::RightButton))
        return;
    // A long touch counts as a right click, while a mouse button held as long stays left.
    const bool locIsLongTouch = locInput.TouchCount() > 0 && locNow - pressTime >= Clickable::LONG_TOUCH_SECONDS;
    if (std::exchange(wasPressedHere, false) && IsPointedAt())
        OnClicked(locInput.Position(), locIsLeftUp && !locIsLongTouch);
}

void MobileFriendlyButton::OnClicked(QPointF parScreenPoint, bool parIsLeftClick) {
    const ClickEventData locClick{parScreenPoint.x(), parScreenPoint.y(), parIsLeftClick};
    if (parIsLeftClick)
        emit onLeftClick(locClick);
    else
        emit onRightClick(locClick);
}

} // namespace Kestrom
