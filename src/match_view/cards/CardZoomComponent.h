#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/tween/Tween.h"
#include "engine/world/WorldNode.h"

namespace Kestrom {

class GameCard;
class IngameCardLayout;

/// The base of the two ways to read a card by pointing: in the hand, and on the board.
class ZoomComponent : public engine::Behaviour {
    Q_OBJECT
    QML_ANONYMOUS

public:
    virtual void Initialise(GameCard* parGameCard);

protected:
    QPointer<GameCard> gameCard;
    QPointer<IngameCardLayout> ingameCardLayout;
};

/// Lets a card in a hand grow and rise while the pointer rests on it. Its zone sets by how much.
class CardZoomComponent : public ZoomComponent {
    Q_OBJECT
    QML_ELEMENT

    LINK(engine::WorldNode, zoomableTransform);
    LINK(engine::WorldNode, colliderTransform);

public:
    void SetZoomScaleFactor(float parFactor) { zoomScale = parFactor; }
    void SetZoomPositionOffset(QVector3D parOffset) { zoomPositionOffset = parOffset; }
    void SetZoomOutInitialPositionOffset(QVector3D parOffset) { zoomOutInitialPositionOffset = parOffset; }
    void SetObserverZoomScaleFactor(float parFactor) { observerZoomScaleFactor = parFactor; }
    void SetObserverZoomPositionOffset(QVector3D parOffset) { observerZoomPositionOffset = parOffset; }
    /// Only its x counts.
    void SetMaxWorldZoomPosition(QVector3D parPosition) { maxWorldZoomPosition = parPosition; }

    static bool CanZoomOnCard(const GameCard* parGameCard);
    /// An observer's highlight is the hover relayed from the other side.
    void ZoomIn(bool parIsObserverHighlight);
    void ZoomOut();
    void ResetZoom() { ZoomOut(); }
    void ResetTransform(double parResetAnimationDuration);
    bool IsZoomed() const { return isZoomed; }
    bool IsCursorOnCard() const { return isCursorOnCard; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    /// A zoomed card rides on its card, which the hand may still be moving into place: it keeps to its bounds.
    void OnLateFrame() override;

private:
    void OnPointerEnter();
    void OnPointerExit();
    /// Moves the zoomed part sideways into the bounds of a zoomed card's world x.
    void KeepInBounds(engine::WorldNode& parPart) const;
    /// Ends the running move, and sets all that tells a zoomed card from one at rest but its place and size.
    engine::WorldNode& Begin(bool parIsZoomed);

    engine::Tween sequence;
    bool isCursorOnCard = false;
    bool isZoomed = false;
    float zoomScale = 1;
    float observerZoomScaleFactor = 1;
    QVector3D zoomPositionOffset;
    QVector3D zoomOutInitialPositionOffset;
    QVector3D observerZoomPositionOffset;
    QVector3D maxWorldZoomPosition{100, 100, -100};
};

/// Shows a token's card at the side of the screen while the pointer rests on the token.
class TokenZoomComponent : public ZoomComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    void ZoomIn();
    void StartZoomFadeTimer();

protected:
    void OnCreate() override;
    void OnDestroy() override;
};

} // namespace Kestrom
