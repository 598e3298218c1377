#include "match/zones/PlayZones.h"

#include "data/ColorUtils.h"
#include "match/IngameSceneLayout.h"
#include "match/QuorinGame.h"
#include "match/entities/GameCard.h"
#include "match/entities/Player.h"
#include "match/entities/TokenComponent.h"

namespace Kestrom {

using engine::GetComponent;
using engine::Require;

void CreatureZone::AddCard(GameCard* parCard) {
    TokenComponent& locLink = Require(Require(parCard, "card").Token(), "token link");
    Zone::AddCard(parCard);
    GameEntity* locToken = locLink.symbolicEntity;
    engine::SetParent(locToken, this, engine::Placement::KEEP_WORLD);
    parCard->DisableCollider(true, false);
}

void LandZone::AddCard(GameCard* parCard) {
    const bool locIsNew = !Contains(parCard);
    Require(parCard->Token(), "token link").InitialiseSymbolicToken(parCard, parCard);
    Zone::AddCard(parCard);
    if (locIsNew)
        Count(*parCard, 1);
}

void LandZone::RemoveCard(GameCard* parCard) {
    const bool locWasHeld = Contains(parCard);
    Zone::RemoveCard(parCard);
    if (locWasHeld)
        Count(*parCard, -1);
}

void LandZone::Count(const GameCard& parLand, int parChange) {
    const Currency locCurrency = ColorUtils::ConvertToCurrency(Require(parLand.card, "card record").color);
    Player& locOwner = Require(owner, "owner");
    locOwner.SetCurrency(locCurrency, locOwner.GetCurrency(locCurrency) + parChange);
}

void OrbZone::AddCard(GameCard* parCard) {
    Zone::AddCard(parCard);
    Require(owner, "owner").orb = parCard;
}

} // namespace Kestrom
