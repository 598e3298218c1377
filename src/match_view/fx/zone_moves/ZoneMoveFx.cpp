/*
 * Runs a card's move between zones from a copied template, and lends the concrete moves their
 * common steps. PlayOn creates the copy, gives it the card and zones, plays its sound and starts
 * it. A move may then dock the card on the effect, which remembers the card's old parent in
 * initialParent, and later release it, which gives the card back to that parent.
 */
#include "match_view/fx/zone_moves/ZoneMoveFx.h"

#include "engine/tween/Steps.h"
#include "match/entities/GameCard.h"
#include "match/zones/HandZone.h"
#include "match_view/cards/IngameCardLayout.h"

using namespace engine;

namespace Kestrom {

double ZoneMoveFx::PlayOn(QQmlComponent* parTemplate, GameCard* parGameCard, Zone* parOriginZone,
                          Zone* parDestinationZone) {
    if (!parTemplate)
        return 0;
    auto* locFx = InstantiateFromSpare<ZoneMoveFx>(parTemplate);
    // Must come before the effect plays: the moves reach the card through MovedCard, which
    // requires it to be set.
    locFx->Initialise(parGameCard, parOriginZone, parDestinationZone);
    PlaySound(locFx->moveSound);
    return locFx->PlayOrVanish();
}

void ZoneMoveFx::Initialise(GameCard* parGameCard, Zone* parOriginZone, Zone* parDestinationZone) {
    gameCard = parGameCard;
    originZone = parOriginZone;
    destinationZone = parDestinationZone;
}

// The card would be destroyed with the dock.
void ZoneMoveFx::OnDisable() {
    DetachGameCardFromFx();
    Fx::OnDisable();
}

GameCard& ZoneMoveFx::MovedCard() const {
    return Require(gameCard, "moving card");
}

IngameCardLayout& ZoneMoveFx::CardLook() const {
    return Require(GetComponent<IngameCardLayout>(&MovedCard()), "layout of a card");
}

void ZoneMoveFx::AttachGameCardToFxAnchor(double parResetDuration) {
    GameCard* locCard = &MovedCard();
    initialParent = ParentOf(locCard);
    SetParent(locCard, &Require(cardDock, "card dock"), Placement::KEEP_WORLD);
    // The steps are appended, not joined, so a reset of 0.2 s per step takes 0.6 s in all.
    Timeline locReset;
    locReset.Append(tween::LocalMove(locCard, {}, parResetDuration))
        .Append(tween::LocalRotate(locCard, {}, parResetDuration))
        .Append(tween::Scale(locCard, 1, parResetDuration));
    // Or the card would be seen at its old place for a frame.
    if (parResetDuration <= 0)
        locReset.Complete();
    locCard->DisableCollider();
    locCard->SetActive(true);
}

// Called both at the release and when the effect is disabled. The second call finds the card no
// longer under the dock and changes nothing.
void ZoneMoveFx::DetachGameCardFromFx() {
    // A later line may already have given the card to another zone.
    if (gameCard && !gameCard->IsDestroyed() && initialParent && ParentOf(gameCard) == cardDock)
        SetParent(gameCard, initialParent, Placement::KEEP_WORLD);
}

void ZoneMoveFx::PutCardAt(const WorldNode* parPlace) const {
    MovedCard().SetPosition(Require(parPlace, "place of a card").Position());
    MovedCard().SetRotation(parPlace->Rotation());
}

void ZoneMoveFx::HandCardOver() const {
    Require(qobject_cast<HandZone*>(destinationZone), "hand").OnReachInsertionPosition(&CardLook());
}

void ZoneMoveFx::ReleaseCardAfter(Timeline parTimeline, std::function<void()> parThen) {
    parTimeline.AppendCallback(this, [this, parThen] {
        // The card is back under its old parent before `parThen` runs, so a hand that takes it in
        // does not take it from the dock. `parThen` is skipped if the card has meanwhile left the
        // destination or is gone.
        Stop();
        DetachGameCardFromFx();
        if (parThen && gameCard && destinationZone && destinationZone->Contains(gameCard))
            parThen();
    });
}

// The wait answered is still the full duration, though the effect has already stopped.
double ZoneMoveFx::StopAtOnce() {
    Stop();
    return duration;
}

} // namespace Kestrom
