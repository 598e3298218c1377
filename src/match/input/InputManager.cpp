/*
 * Reads mouse and touch once a frame and turns them into left clicks, right clicks and drags. The
 * first caller in a frame, be it OnFrame or a static getter, triggers the refresh, and later
 * callers share its result. The class also holds the drag source and the docked cell, hands
 * drawing and resetting to the carried card or the arrow, and sets the cursor.
 */
#include "match/input/InputManager.h"

#include "app/ApplicationManager.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Stage.h"
#include "engine/time/FrameLoop.h"
#include "match/IngameSceneLayout.h"
#include "match/QuorinGame.h"
#include "match/entities/Location.h"
#include "match/input/DragArrow.h"
#include "match/input/HandCardDrag.h"
#include "ui/GuiManager.h"
#include "ui/small_screen/MobileFriendlyTransformManager.h"

namespace Kestrom {
namespace {

using engine::Input;

constexpr double REFERENCE_DPI = 96;
constexpr double REFERENCE_DIAGONAL = 2202.91;
constexpr double SMALL_SCREEN_FACTOR = 0.25;

double Along(InputManager::DragDirection parDirection, QPointF parVector) {
    // Upwards counts as positive.
    return parDirection == InputManager::DragDirection::HORIZONTAL ? parVector.x() : -parVector.y();
}

} // namespace

InputManager& InputManager::Get() {
    return engine::Require(ApplicationManager::inputManager, QStringLiteral("input manager"));
}

void InputManager::OnCreate() {
    const engine::DeviceFacts& locFacts = engine::ThisDevice().facts;
    // A dpi of 192 gives a factor of 2. Without a known dpi the screen diagonal stands in, and
    // 1920 by 1080 comes out at about 1.
    dpiScalingFactor = locFacts.dpi > 0
                           ? locFacts.dpi / REFERENCE_DPI
                           : std::hypot(locFacts.screenSize.width(), locFacts.screenSize.height()) / REFERENCE_DIAGONAL;
    // The small addition keeps a product just under a whole number, such as 9.9999, from being cut
    // down to 9.
    minDragDistance = int(float(MIN_DRAG_DISTANCE_PIXELS_ON_96_DPI_FULLHD * dpiScalingFactor) + 0.001F);
    if (MobileFriendlyTransformManager::IsMobile())
        minDragDistance *= SMALL_SCREEN_FACTOR;
    // Must exist before drags are drawn or reset, since those methods use it without a test.
    handCardDrag = engine::AddComponent<HandCardDrag>(this);
}

void InputManager::OnFrame() {
    ForceInputRefresh();
    // In a match the entity under the pointer chooses the cursor, except over the display.
    const QuorinGame* locGame = IngameSceneLayout::GetQuorinGame();
    const QQuickItem* locUnder = locGame ? engine::Stage::Get().PressTargetAt(Input::Get().Position()) : nullptr;
    if (!locUnder || !locGame->IsActiveAndEnabled() || !locUnder->isAncestorOf(locGame))
        SetCursorState(Input::Get().IsButtonHeld(Qt::LeftButton) ? CursorState::MOUSE_DOWN : CursorState::NORMAL);
}

void InputManager::ForceInputRefresh() {
    InputManager* locManager = ApplicationManager::inputManager;
    const qint64 locFrame = engine::FrameLoop::Get().FrameCount();
    // The frame is stamped before the refresh runs. RefreshInputState calls IsDragging, which
    // comes back here and would otherwise recurse without end.
    if (locManager && std::exchange(locManager->refreshedFrame, locFrame) != locFrame)
        locManager->RefreshInputState();
}

void InputManager::RefreshInputState() {
    const Input& locInput = Input::Get();
    // The touch origin outlives the frame of the release and is cleared one frame later, so the
    // release can still be told apart as a finger's.
    if (wasMouseButton0UpLastFrame)
        isClickOriginTouch = false;
    wasMouseButton0UpLastFrame = locInput.IsButtonUp(Qt::LeftButton);
    if (locInput.IsButtonDown(Qt::LeftButton)) {
        isClickOriginTouch = locInput.TouchCount() > 0;
        // A new press lifts any block left over from the one before.
        preventNextLeftClick = false;
        SetMouseDownPosition();
    }

    isRightClickUpOnThisFrame = locInput.IsButtonUp(Qt::RightButton);
    // Right-clicking with the left button held swallows the left click that would follow on its
    // release.
    if (isRightClickUpOnThisFrame && locInput.IsButtonHeld(Qt::LeftButton))
        preventNextLeftClick = true;
    // A lifted finger ends its drag; a mouse's drag lasts until the next press.
    if (IsTouch() && wasMouseButton0UpLastFrame)
        isDragging = false;
    // Called for a mouse as well, because it also updates the drag flag and the dragged distances.
    if (const bool locIsDragging = IsDragging(); IsTouch())
        RefreshTouch(locIsDragging);
    // Has to come last, since RefreshTouch may still set or lift the block.
    isLeftClickUpOnThisFrame = wasMouseButton0UpLastFrame && !preventNextLeftClick;
}

void InputManager::RefreshTouch(bool parIsDragging) {
    const double locNow = engine::FrameLoop::Get().Now();
    if (Input::Get().IsButtonDown(Qt::LeftButton))
        touchEndTime = locNow + LONG_TOUCH_TIME;
    // Moving after a long touch lifts its block, so the release can still drop what is being
    // dragged.
    if (parIsDragging)
        preventNextLeftClick = false;
    // Moving or lifting the finger stops the wait for a long touch.
    if (parIsDragging || wasMouseButton0UpLastFrame)
        touchEndTime.reset();

    if (touchEndTime && *touchEndTime <= locNow) {
        // Clearing the time makes the right click fire once per touch, and the block keeps the
        // lift from counting as a left click too.
        touchEndTime.reset();
        isRightClickUpOnThisFrame = true;
        preventNextLeftClick = true;
    }
}

bool InputManager::IsLeftClickUp() {
    ForceInputRefresh();
    // Without a manager the answer is false, as the refresh before it then does nothing.
    return ApplicationManager::inputManager && Get().isLeftClickUpOnThisFrame;
}

bool InputManager::IsRightClickUp() {
    ForceInputRefresh();
    return ApplicationManager::inputManager && Get().isRightClickUpOnThisFrame;
}

bool InputManager::IsTouchSupported() {
    return Input::Get().IsTouchSupported();
}

bool InputManager::IsDragging() {
    ForceInputRefresh();
    // Once the distance is passed the drag stays on, even if the pointer returns to where it
    // began, until the flag is reset.
    isDragging = isDragging || IsDragging(DragDirection::HORIZONTAL) || IsDragging(DragDirection::VERTICAL);
    // The distances stay zero until a drag begins. From (100, 100) to (130, 80) they are 30 across
    // and 20 up.
    const QPointF locWay = isDragging ? Input::Get().PixelPosition() - mouseDownPosition : QPointF();
    draggedHorizontalDistance = Along(DragDirection::HORIZONTAL, locWay);
    draggedVerticalDistance = Along(DragDirection::VERTICAL, locWay);
    return isDragging;
}

double InputManager::GetDraggedDistance(DragDirection parDirection) const {
    return parDirection == DragDirection::HORIZONTAL ? draggedHorizontalDistance : draggedVerticalDistance;
}

bool InputManager::IsDragging(DragDirection parDirection) const {
    // Each axis is measured alone: with a minimum of 10, a move of (8, 8) is no drag, though it is
    // over 11 long.
    return std::abs(Along(parDirection, Input::Get().PixelPosition() - mouseDownPosition)) > minDragDistance;
}

void InputManager::SetMouseDownPosition() {
    mouseDownPosition = Input::Get().PixelPosition();
    isDragging = false;
}

GameEntity* InputManager::GetDragSource() const {
    return dragSource;
}

void InputManager::SetDragSource(GameEntity* parDragSource) {
    dragSource = parDragSource;
    // Setting a source only records it, while clearing it also puts the drag back and stops the
    // arrow's loop.
    if (parDragSource)
        return;
    ResetDrag(false);
    if (QuorinGame* locGame = IngameSceneLayout::GetQuorinGame())
        locGame->StopArrowLoop();
}

void InputManager::DrawDrag(GameEntity* parGameEntity) {
    // A carried hand card takes precedence over the arrow, as it needs no target.
    if (handCardDrag->IsDraggingHandCard())
        handCardDrag->DrawDrag();
    else if (dragArrow)
        dragArrow->DrawDragArrow(dragSource, dockedLocation, parGameEntity);
}

void InputManager::ResetDrag(bool parHasConfirmedQuery) {
    if (handCardDrag->IsDraggingHandCard())
        handCardDrag->ResetDrag(parHasConfirmedQuery);
    // The arrow is hidden even when it was a card that was carried.
    engine::SetActive(dragArrow, false);
}

void InputManager::SetCursorState(CursorState parState) {
    const GuiManager* locGui = ApplicationManager::applicationManager->guiManager;
    if (!locGui || parState == CursorState::NONE)
        return;
    // The state is the index into this array, so the order must match the values of CursorState.
    // NONE has been turned away above.
    const std::array locPictures{&locGui->cursorNormal, &locGui->cursorMouseDown, &locGui->cursorHighlight,
                                 &locGui->cursorCancel};
    // A state without a picture keeps the pointer as it is.
    if (const QString& locPicture = *locPictures[int(parState)]; !locPicture.isEmpty())
        engine::Stage::Get().SetCursor(locPicture, locGui->cursorHotspot);
}

} // namespace Kestrom
