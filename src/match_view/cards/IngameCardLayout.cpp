/*
 * Runs the face, back, highlight and movement of a card in a match. The face is built on first use
 * by GetCardLayout, and the methods that fill in text, cost or power go through it, so they can be
 * called early. Moves are timelines of position, rotation and scale, optionally wrapped in a lock;
 * MoveToSlot waits on that lock before it sends a card to its place in the hand. Highlight,
 * collider and zoom are switched on again when that last move has ended.
 */
#include "match_view/cards/IngameCardLayout.h"

#include "app/ApplicationManager.h"
#include "collection/card_face/CardCostLayout.h"
#include "collection/card_face/KeywordTooltips.h"
#include "data/cards/CardManager.h"
#include "economy/cosmetics/CosmeticItemManager.h"
#include "economy/cosmetics/ItemVisualLayout.h"
#include "engine/picture/Sprite.h"
#include "engine/tween/Steps.h"
#include "match/QuorinGame.h"
#include "match/entities/GameCard.h"
#include "match/entities/MoveAnimationLockHelper.h"
#include "match/input/InputManager.h"
#include "match_view/cards/CardZoomComponent.h"
#include "match_view/cards/PowerLifeComponent.h"
#include "match_view/cards/PowerLifeLayout.h"
#include "match_view/fx/FxBehaviours.h"
#include "match_view/fx/FxManager.h"
#include "match_view/fx/numbers/QuantifiableFx.h"
#include "match_view/highlight/HighlightComponent.h"

using namespace engine;

namespace Kestrom {
namespace {

FxManager& Effects() {
    return Require(RequireGame().fxManager, "effect manager");
}

} // namespace

GameCard* IngameCardLayout::Entity() const {
    return &Require(GetComponent<GameCard>(Item()), "game card");
}

// A card may be filled before it is first shown, so the face cannot wait for `OnCreate`.
CardLayout* IngameCardLayout::GetCardLayout() {
    // Also keeps the subscriptions and the lock helper below to one set per face.
    if (cardLayout)
        return cardLayout;
    cardLayout = Instantiate<CardLayout>(CardManager::Get().cardTemplate, cardLayoutDock);
    cardLayout->UdpateMode(CardLayout::DisplayMode::INGAME);
    // Qt reports effective visibility, so the flag also changes when an ancestor of the panel is
    // hidden or shown. The null test covers a signal that arrives once the face is gone.
    Subscribe(cardLayout->tooltipPanel, &QQuickItem::visibleChanged, this,
              [this] { isTooltipShown = cardLayout && cardLayout->tooltipPanel->isVisible(); });
    Subscribe(cardLayout->cardHighlightPanel, &QQuickItem::visibleChanged, this,
              [this] { isHighlightShown = cardLayout && cardLayout->cardHighlightPanel->isVisible(); });
    // Created along with the face, so AddFadeOutToSequence, which requires it when its callbacks
    // run, needs GetCardLayout to have been called before.
    moveAnimationLockHelper = AddComponent<MoveAnimationLockHelper>(Item());
    moveAnimationLockHelper->Initialise(Entity());
    return cardLayout;
}

void IngameCardLayout::SetData(Card* parCard) {
    GetCardLayout()->SetData(parCard);
    card = parCard;
    isRevealed = true;
    // Comes after the face has its data, so that the rules text shown in the end is the entity's
    // own.
    RefreshText();
    // SetData may run again on the same card; the stored subscription keeps UpdateDisplay from
    // being called twice for one change.
    if (auto* locPowerLife = GetComponent<PowerLifeComponent>(Item()); locPowerLife && !powerLifeSubscription)
        powerLifeSubscription = Subscribe(locPowerLife, &PowerLifeComponent::onPowerLifeUpdateEvent, this,
                                          &IngameCardLayout::UpdateDisplay);
    ResetLayout();
}

void IngameCardLayout::SetCardBack(const Account* parOwner) {
    // No owner, or a pick below zero, falls back to the card back with id 0.
    const int locPicked = parOwner ? std::max(parOwner->pickedCardBackId, 0) : 0;
    // A card turned up again keeps the back it has.
    if (cardBack && cardBack->GetItemData() && cardBack->GetItemData()->id == locPicked)
        return;
    engine::Destroy(cardBack);
    cardBack = CosmeticItemManager::Get().GetCosmeticItemInstanceById(CosmeticItemType::CARD_BACK, locPicked,
                                                                      &Require(cardBackDock, "card back dock"));
}

void IngameCardLayout::ResetLayout() {
    // A fade still running would go on lowering the opacity that the next line restores.
    fadeOut.Kill();
    Require(cardCanvasGroup, "card group").setOpacity(1);
    DeactivateObject();
}

void IngameCardLayout::RefreshText() {
    GetCardLayout()->SetRulesText(Entity()->GetRawCardText());
}

void IngameCardLayout::UpdateIllustrationFrom(const GameCard* parGameCard) {
    // Takes the picture from the card passed in, which need not be this one, and leaves the rest
    // of the face alone.
    GetCardLayout()->cardIllustration->name =
        CardManager::Get().GetCardIllustationSprite(Require(parGameCard, "card").card);
}

void IngameCardLayout::UpdateCardCost(const GameCard* parCard, bool parUseAlternateText) {
    GetCardLayout()->cardCostLayout->UpdateCardCost(Require(parCard, "card"), parUseAlternateText);
}

void IngameCardLayout::UpdateDisplay(int parPower, int parPowerModifier, int parLife) {
    GetCardLayout()->powerLifeLayout->UpdateDisplay(Entity(), parPower, parPowerModifier, parLife);
}

bool IngameCardLayout::GetIsGold() const {
    return card && card->IsGold();
}

void IngameCardLayout::SetCardRotationAnimationEnabled(bool parIsEnabled) {
    Require(GetComponent<RotationBySpeedScriptBis>(Item()), "card rotation").SetBehaviourEnabled(parIsEnabled);
}

void IngameCardLayout::EnableHighlight() {
    SetActive(GetCardLayout()->cardHighlightPanel, true);
}

void IngameCardLayout::DisableHighlight() {
    const InputManager* locInput = ApplicationManager::inputManager;
    // The card being dragged keeps its highlight even when asked to drop it. With no input
    // manager, no card counts as dragged.
    if (!locInput || locInput->GetDragSource() != Entity())
        SetActive(GetCardLayout()->cardHighlightPanel, false);
}

bool IngameCardLayout::IsHighlightEnabled() const {
    // Reads the field and not GetCardLayout, so that merely asking does not build a face.
    return cardLayout && IsActiveSelf(cardLayout->cardHighlightPanel);
}

Timeline IngameCardLayout::MakeTransformSequence(const WorldNode* parTargetTransform, Ease parEase,
                                                 double parAnimationDuration, bool parDoesLockMove) {
    const WorldNode& locTarget = Require(parTargetTransform, "target of a card's move");
    // Position and rotation are taken in world space but the scale is the target's local one, so a
    // scaled parent of the target is not taken into account.
    return MakeTransformSequence(locTarget.Position(), locTarget.Rotation().toEulerAngles(), locTarget.LocalScale(),
                                 parEase, parAnimationDuration, parDoesLockMove);
}

Timeline IngameCardLayout::MakeTransformSequence(QVector3D parPosition, QVector3D parEulerAngles, QVector3D parScale,
                                                 Ease parEase, double parAnimationDuration, bool parDoesLockMove) {
    return JoinMove(tween::Move(Entity(), parPosition, parAnimationDuration),
                    tween::Rotate(Entity(), QQuaternion::fromEulerAngles(parEulerAngles), parAnimationDuration),
                    parScale, parEase, parAnimationDuration, parDoesLockMove);
}

Timeline IngameCardLayout::MakeLocalTransformSequence(QVector3D parPosition, QVector3D parEulerAngles,
                                                      QVector3D parScale, Ease parEase, double parAnimationDuration,
                                                      bool parDoesLockMove) {
    // Unlike in MakeTransformSequence, position and angles are relative to the card's parent, as
    // the slots of a hand are.
    return JoinMove(tween::LocalMove(Entity(), parPosition, parAnimationDuration),
                    tween::LocalRotate(Entity(), parEulerAngles, parAnimationDuration), parScale, parEase,
                    parAnimationDuration, parDoesLockMove);
}

Timeline IngameCardLayout::JoinMove(const Tween& parMove, const Tween& parTurn, QVector3D parScale, Ease parEase,
                                    double parSeconds, bool parDoesLockMove) {
    Timeline locSequence;
    // Join starts the turn and the scaling together with the move, and the ease is set on the
    // timeline as a whole.
    locSequence.Append(parMove).Join(parTurn).Join(tween::Scale(Entity(), parScale, parSeconds)).SetEase(parEase);
    return parDoesLockMove ? MoveAnimationLockHelper::AddLockInSequence(Item(), locSequence) : locSequence;
}

Timeline IngameCardLayout::AddFadeOutToSequence(Timeline parSequence) {
    // The lock is taken when the timeline gets here and not when it is built, so steps queued
    // earlier run before it.
    parSequence.AppendCallback(this, [this] {
        Require(moveAnimationLockHelper, "move lock").SetDoesLockMoveAnimation(true);
        FadeOut();
    });
    // FadeOut plays as a tween of its own outside this timeline. The interval of the same length
    // is what holds back the unlocking and the deactivation until the card has faded.
    return parSequence.AppendInterval(cardFadeOutDuration).AppendCallback(this, [this] {
        Require(moveAnimationLockHelper, "move lock").SetDoesLockMoveAnimation(false);
        DeactivateObject();
    });
}

Tween IngameCardLayout::FadeOut() {
    fadeOut.Kill();
    // Kept in a member so that ResetLayout can stop it when the card is filled again.
    return fadeOut = tween::Fade(cardCanvasGroup, 0, cardFadeOutDuration);
}

Routine IngameCardLayout::UpdatePositionAnimation(double parAnimationDuration) {
    return MoveToSlot(this, parAnimationDuration);
}

// The guarded pointer is passed by value, so it lives in the coroutine's frame and turns null if
// the layout is destroyed during the wait.
Routine IngameCardLayout::MoveToSlot(QPointer<IngameCardLayout> parLayout, double parSeconds) {
    if (!parLayout || !parLayout->isInHand)
        co_return;
    SetActive(parLayout->Item(), true);
    co_await MoveAnimationLockHelper::WaitFor(parLayout->Item());
    // The card may have been played, or have died, while it waited.
    IngameCardLayout* locLayout = parLayout;
    if (!locLayout || !locLayout->isInHand)
        co_return;
    // The targets are read only after the wait, so a slot that was reassigned in the meantime is
    // the one the card goes to.
    locLayout
        ->MakeLocalTransformSequence(locLayout->targetPosition, locLayout->targetEulerAngles, locLayout->targetScale,
                                     Ease::InQuad, parSeconds, true)
        .AppendCallback(locLayout, [locLayout] { locLayout->ActivateObject(); });
}

// Runs as the last step of MoveToSlot, so that the card answers the pointer again once it has
// arrived.
void IngameCardLayout::ActivateObject() {
    Require(GetComponent<HighlightCardComponent>(Item()), "card highlight").disableCollider = false;
    Entity()->EnableCollider();
    Require(GetComponent<CardZoomComponent>(Item()), "card zoom").SetBehaviourEnabled(true);
}

double IngameCardLayout::StartCostModifierFx(int parQuantity) {
    // The sign picks the template: -2 plays the decrease and 1 the increase, and 0 also counts as
    // an increase.
    const auto& locTemplate =
        parQuantity < 0 ? Effects().cardCostDecreaseFxTemplate : Effects().cardCostIncreaseFxTemplate;
    return QuantifiableFx::PlayOn(locTemplate, parQuantity, Entity());
}

double IngameCardLayout::StartPowerModifierFx(int parQuantity) {
    // Only a gain has an effect here: 2 plays it, while 0 or -1 plays nothing and returns 0.
    return parQuantity > 0 ? QuantifiableFx::PlayOn(Effects().cardPowerIncreaseFxTemplate, parQuantity, Entity()) : 0;
}

double IngameCardLayout::StartLifeModifierFx(int parQuantity) {
    return parQuantity > 0 ? QuantifiableFx::PlayOn(Effects().cardLifeIncreaseFxTemplate, parQuantity, Entity()) : 0;
}

} // namespace Kestrom
