#pragma once

#include "engine/scene/Node.h"
#include "match/Ref.h"

namespace Kestrom {

class DragArrow;
class GameEntity;
class HandCardDrag;
class Location;

enum class CursorState { NORMAL, MOUSE_DOWN, ROLLOVER, CANCEL, NONE };

/// Makes clicks, long touches and drags of mouse and touch alike, sets the cursor, and holds the drag of a match.
class InputManager : public engine::Node {
    Q_OBJECT

public:
    enum class DragDirection { HORIZONTAL, VERTICAL };
    static constexpr int MIN_DRAG_DISTANCE_PIXELS_ON_96_DPI_FULLHD = 30;
    static constexpr double LONG_TOUCH_TIME = 0.5;

    /// The application's manager; a `Failure` without one.
    static InputManager& Get();

    static void ForceInputRefresh();
    static bool IsLeftClickUp();
    /// Also true in the frame in which a held touch becomes a long one.
    static bool IsRightClickUp();
    static bool IsTouchSupported();
    bool IsTouch() const { return IsTouchSupported() && isClickOriginTouch; }

    /// Stays true from the first movement past the threshold until the next press or touch release.
    bool IsDragging();
    bool IsDragging(DragDirection parDirection) const;
    /// The pointer's way from the press, upwards positive, while a drag lasts; else 0.
    double GetDraggedDistance(DragDirection parDirection) const;
    /// A distance on this screen in pixels of the reference screen.
    int ToNormalisedDragDistance(double parDistance) const { return int(dpiScalingFactor * parDistance); }
    void SetMouseDownPosition();

    /// The entity that the current query is about.
    GameEntity* GetDragSource() const;
    void SetDragSource(GameEntity* parDragSource);
    void DrawDrag(GameEntity* parGameEntity);
    void ResetDrag(bool parHasConfirmedQuery);

    void SetCursorState(CursorState parState);

    HandCardDrag* handCardDrag = nullptr;
    /// The arrow of the in-game scene, while that is loaded.
    QPointer<DragArrow> dragArrow;
    /// The cell at which the arrow bends.
    Ref<Location> dockedLocation;
    /// In device pixels.
    double minDragDistance = MIN_DRAG_DISTANCE_PIXELS_ON_96_DPI_FULLHD;
    /// The screen's density against that of the reference screen.
    double dpiScalingFactor = 1;

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    void RefreshInputState();
    void RefreshTouch(bool parIsDragging);

    Ref<GameEntity> dragSource;
    QPointF mouseDownPosition;
    bool isDragging = false;
    double draggedHorizontalDistance = 0;
    double draggedVerticalDistance = 0;
    /// When the held touch becomes a long one.
    std::optional<double> touchEndTime;
    bool preventNextLeftClick = false;
    bool isLeftClickUpOnThisFrame = false;
    bool isRightClickUpOnThisFrame = false;
    bool isClickOriginTouch = false;
    bool wasMouseButton0UpLastFrame = false;
    qint64 refreshedFrame = -1;
};

} // namespace Kestrom
