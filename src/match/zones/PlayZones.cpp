/*
 * Adds to the base zone what a card needs on the board: a creature gets a token, a land changes
 * its owner's currency, and an orb becomes its owner's orb and shows the owner's life. Each
 * AddCard demands the component it works on before the base class takes the card, so a card of the
 * wrong kind fails without having joined the zone.
 */
#include "match/zones/PlayZones.h"

#include "data/ColorUtils.h"
#include "match/IngameSceneLayout.h"
#include "match/QuorinGame.h"
#include "match/entities/GameCard.h"
#include "match/entities/Player.h"
#include "match/entities/TokenComponent.h"
#include "match_view/board/IngameResourceManager.h"
#include "match_view/board/LandLayout.h"
#include "match_view/board/OrbLayout.h"
#include "match_view/cards/CardZoomComponent.h"
#include "match_view/cards/PowerLifeComponent.h"
#include "match_view/cards/PowerLifeLayout.h"
#include "match_view/highlight/HighlightComponent.h"

namespace Kestrom {

using engine::GetComponent;
using engine::Require;

void CreatureZone::AddCard(GameCard* parCard) {
    TokenComponent& locLink = Require(Require(parCard, "card").Token(), "token link");
    Zone::AddCard(parCard);
    // A card that already has a token keeps it, and the token is only moved under this zone.
    if (!locLink.symbolicEntity) {
        GameEntity* locToken = IngameSceneLayout::Get().GetIngameResourceManager()->GetTokenInstance();
        locLink.InitialiseSymbolicToken(locToken, parCard);
        locToken->Initialise(parCard->gameId);
        locToken->SetActive(false);
    }
    GameEntity* locToken = locLink.symbolicEntity;
    engine::SetParent(locToken, this, engine::Placement::KEEP_WORLD);
    // Done on each add, so that a token that comes to another owner's zone takes that owner's
    // colour.
    GetComponent<EntityLayout>(locToken)->UpdatePlayerColor(Require(owner, "owner").playerColor);
    if (auto* locZoom = GetComponent<TokenZoomComponent>(locToken))
        locZoom->Initialise(parCard);
    parCard->DisableCollider(true, false);
}

void LandZone::AddCard(GameCard* parCard) {
    LandLayout& locLayout = Require(GetComponent<LandLayout>(parCard), "land");
    // Asked before the base class appends the card, as the answer would be true for each card
    // afterwards. A land added twice is thus counted once.
    const bool locIsNew = !Contains(parCard);
    // A land is its own token: card and symbolic entity are the same object.
    Require(parCard->Token(), "token link").InitialiseSymbolicToken(parCard, parCard);
    Zone::AddCard(parCard);
    locLayout.SetLandColor(Require(parCard->card, "card record").color, RequireGame().animate);
    if (locIsNew)
        Count(*parCard, 1);
}

void LandZone::RemoveCard(GameCard* parCard) {
    // Asked before the removal, so that a land this zone does not hold leaves the count alone.
    const bool locWasHeld = Contains(parCard);
    Zone::RemoveCard(parCard);
    if (locWasHeld)
        Count(*parCard, -1);
}

// Reads the owner's amount and writes back the sum: a second land of a colour takes it from 1 to
// 2, and its removal back to 1.
void LandZone::Count(const GameCard& parLand, int parChange) {
    const Currency locCurrency = ColorUtils::ConvertToCurrency(Require(parLand.card, "card record").color);
    Player& locOwner = Require(owner, "owner");
    locOwner.SetCurrency(locCurrency, locOwner.GetCurrency(locCurrency) + parChange);
}

void OrbZone::AddCard(GameCard* parCard) {
    const OrbLayout& locLayout = Require(GetComponent<OrbLayout>(parCard), "orb");
    Zone::AddCard(parCard);
    Require(owner, "owner").orb = parCard;
    if (auto* locHighlight = GetComponent<HighlightWorldComponent>(parCard))
        locHighlight->disableCollider = false;
    engine::SetActive(locLayout.powerLifeLayout, true);
    engine::SetActive(locLayout.orbContent, !RequireGame().animate);
    if (auto* locPowerLife = GetComponent<PowerLifeComponent>(parCard)) {
        // The number comes from the player, not from the card. It has to be set before the event,
        // which passes it on to the listening layouts.
        locPowerLife->SetLife(owner->life);
        locPowerLife->TriggerPowerLifeUpdateEvent();
    }
}

} // namespace Kestrom
