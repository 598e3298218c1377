/*
 * Enlarges a hand card under the pointer and, for a token on the board, hands its card to a shared
 * hover display. Each change of a hand card's zoom goes through Begin, which stops the running
 * tween and sets collider, tooltip, tilt and sorting order; the caller then places and sizes the
 * zoomable part. While zoomed, the part is pushed back into its horizontal bounds on late frames,
 * since its card may still be moving.
 */
#include "match_view/cards/CardZoomComponent.h"

#include "engine/scene/Stage.h"
#include "engine/tween/Steps.h"
#include "engine/world/Camera.h"
#include "match/IngameSceneLayout.h"
#include "match/QuorinGame.h"
#include "match/entities/GameCard.h"
#include "match/entities/Player.h"
#include "match/input/HandCardDrag.h"
#include "match/input/InputManager.h"
#include "match_view/cards/IngameCardLayout.h"
#include "match_view/cards/TokenHoverZoom.h"
#include "match_view/hud/IngameLayout.h"
#include "match_view/hud/emotes/EmoteMenuLayout.h"

using namespace engine;

namespace Kestrom {
namespace {

constexpr float RESTING_COLLIDER_HEIGHT = 6;
constexpr float ZOOMED_COLLIDER_HEIGHT = 7;
constexpr int ZOOMED_SORTING_ORDER = 100;
// Half a card's width, with the badges that stand out of its lower corners, at a scale of one.
constexpr float HALF_WIDTH_WITH_BADGES = 1.36F + 0.25F;

TokenHoverZoom* HoverZoom() {
    const QuorinGame* locGame = IngameSceneLayout::GetQuorinGame();
    return locGame ? locGame->tokenHoverZoom.data() : nullptr;
}

/// The least world x of a zoomed card's centre. The display draws the player's panel over the bottom left of the
/// board, where the zoomed cards of the left of a full hand would rise: they stand to its right.
float LeastZoomX(const WorldNode& parPart) {
    const IngameSceneLayout* locScene = IngameSceneLayout::GetIngameSceneLayout();
    const IngameLayout* locDisplay = locScene ? locScene->GetIngameGui() : nullptr;
    const Camera* locCamera = locScene ? locScene->gameCamera.data() : nullptr;
    const QQuickItem* locPanel = locDisplay ? locDisplay->playerGameInfoPanel.data() : nullptr;
    // With no panel to keep clear of, the lowest float stands for no bound: the maximum taken in
    // KeepInBounds then leaves x as it is.
    if (!locCamera || !locPanel || !locPanel->isVisible())
        return std::numeric_limits<float>::lowest();
    const QRectF locEdge = locPanel->mapRectToItem(Stage::Get().Canvas(), locPanel->boundingRect());
    // A point on the screen matches a whole line in the world, so the part's own depth settles
    // which x the panel's edge falls on.
    const float locDepth = locCamera->DepthOf(parPart.Position());
    // At a world scale of 2 the card's centre stays at least 1.61 * 2 = 3.22 units to the right of
    // the panel's edge.
    return locCamera->ScreenToWorld({locEdge.right(), locEdge.center().y()}, locDepth).x() +
           HALF_WIDTH_WITH_BADGES * parPart.WorldScale().x();
}

} // namespace

void ZoomComponent::Initialise(GameCard* parGameCard) {
    gameCard = parGameCard;
    ingameCardLayout = GetComponent<IngameCardLayout>(parGameCard);
}

void CardZoomComponent::OnCreate() {
    Initialise(GetComponent<GameCard>(Item()));
}

void CardZoomComponent::OnEnable() {
    WhileEnabled(Subscribe(gameCard, &GameEntity::onMouseEnterCallbacks, this, &CardZoomComponent::OnPointerEnter));
    WhileEnabled(Subscribe(gameCard, &GameEntity::onMouseExitCallbacks, this, &CardZoomComponent::OnPointerExit));
}

bool CardZoomComponent::CanZoomOnCard(const GameCard* parGameCard) {
    const QuorinGame* locGame = IngameSceneLayout::GetQuorinGame();
    if (!parGameCard || !locGame || InputManager::Get().handCardDrag->GetConfirmingHandCard() == parGameCard)
        return false;
    // A player can zoom only on cards they own, a spectator on those of either side.
    return parGameCard->GetOwner() == locGame->me || locGame->IsSpectator();
}

void CardZoomComponent::OnPointerEnter() {
    if (!CanZoomOnCard(gameCard))
        return;
    isCursorOnCard = true;
    ZoomIn(false);
    // The risen card would stand under an open emote list.
    const IngameSceneLayout* locScene = IngameSceneLayout::GetIngameSceneLayout();
    const IngameLayout* locDisplay = locScene ? locScene->GetIngameGui() : nullptr;
    if (EmoteMenuLayout* locMenu = locDisplay ? locDisplay->emoteMenuLayout.get() : nullptr)
        locMenu->HideEmoteMenu();
}

void CardZoomComponent::OnPointerExit() {
    if (!CanZoomOnCard(gameCard))
        return;
    isCursorOnCard = false;
    // ResetTransform may have ended the zoom while the pointer stayed on the card, and a second
    // ZoomOut would make the part jump to its start offset.
    if (isZoomed)
        ZoomOut();
}

WorldNode& CardZoomComponent::Begin(bool parIsZoomed) {
    sequence.Kill();
    isZoomed = parIsZoomed;

    WorldNode& locCollider = Require(colliderTransform, "card collider");
    QVector3D locColliderScale = locCollider.LocalScale();
    // Only the height differs between the two states; the other axes keep the scale they have.
    locColliderScale.setY(isZoomed ? ZOOMED_COLLIDER_HEIGHT : RESTING_COLLIDER_HEIGHT);
    locCollider.SetLocalScale(locColliderScale);

    IngameCardLayout& locLayout = Require(GetComponent<IngameCardLayout>(Item()), "card layout");
    isZoomed ? locLayout.DisplayTooltip() : locLayout.HideTooltip();

    // A card of a fanned hand is read upright, and in front of its neighbours.
    WorldNode& locPart = Require(zoomableTransform, "zoomable part");
    const bool locIsFanned = isZoomed && locLayout.isInHand;
    // Undoes the tilt of the slot: a card fanned by 10 degrees has its part turned by -10.
    locPart.SetLocalEulerAngles({0, 0, locIsFanned ? -locLayout.targetEulerAngles.z() : 0});
    locPart.sortingOrder = isZoomed ? ZOOMED_SORTING_ORDER : 0;
    return locPart;
}

void CardZoomComponent::ZoomIn(bool parIsObserverHighlight) {
    WorldNode& locPart = Begin(true);
    // The floor keeps the divisions below finite for a card that is scaled down to zero.
    const float locCardScale = std::max(Require(GetComponent<WorldNode>(Item()), "card").LocalScale().x(), 0.01F);
    // The part inherits the card's scale, so dividing by it gives the same size on any card: a
    // zoom of 2 on a card at 0.5 sets 4, and 4 * 0.5 is 2 again.
    const float locScale = (parIsObserverHighlight ? observerZoomScaleFactor : zoomScale) / locCardScale;
    const QVector3D locOffset = parIsObserverHighlight ? observerZoomPositionOffset : zoomPositionOffset;
    // Turning the offset with the part cancels the tilt of a fanned card, so the part rises
    // straight up and not along the leaning card. It relies on the rotation that Begin has set.
    locPart.SetLocalPosition(locPart.LocalRotation().rotatedVector(locOffset / locCardScale));
    locPart.SetLocalScale({locScale, locScale, locScale});

    // Has to follow the scaling, because the left bound depends on the part's world scale.
    KeepInBounds(locPart);
    // Holds the height while the card below is still settling into its slot.
    sequence = tween::Move(&locPart, tween::Axis::Y, locPart.Position().y(), 1.5).SetEase(Ease::OutExpo);
}

void CardZoomComponent::KeepInBounds(WorldNode& parPart) const {
    QVector3D locPosition = parPart.Position();
    // The right limit is applied last and so wins if the two cross: a least x of 5 and a maximum
    // of 4 give 4.
    const float locX = std::min(std::max(locPosition.x(), LeastZoomX(parPart)), maxWorldZoomPosition.x());
    if (locX == locPosition.x())
        return;
    locPosition.setX(locX);
    parPart.SetPosition(locPosition);
}

void CardZoomComponent::OnLateFrame() {
    if (isZoomed && zoomableTransform)
        KeepInBounds(*zoomableTransform);
}

void CardZoomComponent::ZoomOut() {
    WorldNode& locPart = Begin(false);
    // The size snaps back at once, while the part starts from this offset and glides to its rest.
    locPart.SetLocalPosition(zoomOutInitialPositionOffset);
    locPart.SetLocalScale({1, 1, 1});
    sequence = tween::LocalMove(&locPart, {}, 0.5).SetEase(Ease::OutExpo);
}

void CardZoomComponent::ResetTransform(double parResetAnimationDuration) {
    WorldNode& locPart = Begin(false);
    // Shrinks and moves at the same time from wherever the part is, without the jump that ZoomOut
    // starts with.
    sequence = Timeline()
                   .Append(tween::Scale(&locPart, QVector3D(1, 1, 1), parResetAnimationDuration))
                   .Join(tween::LocalMove(&locPart, {}, parResetAnimationDuration));
}

void TokenZoomComponent::OnCreate() {
    const GameEntity* locToken = &Require(GetComponent<GameEntity>(Item()), "token");
    Subscribe(locToken, &GameEntity::onMouseEnterCallbacks, this, &TokenZoomComponent::ZoomIn);
    Subscribe(locToken, &GameEntity::onMouseExitCallbacks, this, &TokenZoomComponent::StartZoomFadeTimer);
}

void TokenZoomComponent::OnDestroy() {
    // The display is shared between tokens, so it has to be told when the card of this one should
    // no longer hold it.
    if (TokenHoverZoom* locZoom = HoverZoom())
        locZoom->Release(gameCard);
}

void TokenZoomComponent::ZoomIn() {
    // A token lingers for a moment after its card has gone back to the hand.
    if (!ingameCardLayout || ingameCardLayout->isInHand)
        return;
    Require(HoverZoom(), "token zoom").SetCard(gameCard);
    ingameCardLayout->DisplayTooltip();
}

void TokenZoomComponent::StartZoomFadeTimer() {
    // Does nothing when there is no display, unlike ZoomIn, which requires one.
    if (TokenHoverZoom* locZoom = HoverZoom())
        locZoom->StartFadeTimer();
}

} // namespace Kestrom
