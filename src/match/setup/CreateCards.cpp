/*
 * Builds the cards of a match and the options that a card offers. `CreateGameCard` makes a hidden
 * card, adopts the orb that its owner already has, makes a card with a record, or turns up a
 * hidden card known under the same id. `CreateAbilityOption` makes a separate card from the record
 * of its original. Both use `TurnUp` to give a card its components, record and visible data.
 */
#include "match/setup/CreateCards.h"

#include "data/records/Account.h"
#include "data/store/DataManager.h"
#include "match/QuorinGame.h"
#include "match/entities/GameCard.h"
#include "match/entities/Player.h"
#include "match_view/board/OrbLayout.h"
#include "match_view/cards/IngameCardLayout.h"
#include "match_view/cards/PowerLifeComponent.h"
#include "match_view/highlight/HighlightComponent.h"

namespace Kestrom {
namespace {

using engine::GetComponent;
using engine::Require;

constexpr qint64 HIDDEN_CARD_ID = 0;

// The components for the type come first, as `GetComponent` below can only find what is already on
// the card.
void TurnUp(GameCard& parCard, int parGameId, Card& parRecord, CardType parType, bool parIsOption) {
    CardTypeMethods::InitialiseComponent(parType, &parCard);
    parCard.Initialise(parGameId, &parRecord, parIsOption);
    if (IngameCardLayout* locLayout = parCard.Layout()) {
        locLayout->SetData(&parRecord);
        if (auto* locPowerLife = GetComponent<PowerLifeComponent>(&parCard))
            locPowerLife->InitialiseData(&parRecord);
    }
}

} // namespace

void CreateGameCard::Build(QuorinGame& parGame) {
    const auto locDataId = Parameter<qint64>(2);
    // An id that names no player leaves the card without an owner.
    Player* const locOwner = parGame.GetGameEntity<Player>(Parameter<int>(3));
    const CardType locType = HasParameter(4) ? engine::Parse<CardType>(Parameter(4).toUpper()) : CardType::CREATURE;
    const bool locIsGold = HasParameter(5) && Parameter(5) == "1";

    GameCard* const locKnown = parGame.GetGameEntity<GameCard>(gameId);
    // Repeated lines do nothing. If card 40 comes with record 0 and later with record 512, the
    // second line turns it up; after that, every further line for 40 returns here.
    if (locKnown && (locKnown->card || locDataId == HIDDEN_CARD_ID))
        return;
    // The lookup above finds only cards, so the id may still belong to another kind of entity.
    if (!locKnown)
        parGame.RequireFreeId(gameId);

    GameCard* locCard = nullptr;
    if (locDataId == HIDDEN_CARD_ID) {
        // The instance is made as a creature whatever type the line gives. `TurnUp` sets up the
        // components of the real type on the same object when the record arrives.
        locCard = CardTypeMethods::GetCardInstance(CardType::CREATURE);
        locCard->Initialise(gameId);
    } else if (locType == CardType::ORB) {
        // The orb is not made here but was stored on its owner by `CreateOrbLocation`, so that
        // line must come first. This one gives the orb its own id.
        locCard = &Require(Require(locOwner, "owner of the orb").orb, "orb");
        locCard->Initialise(gameId);
        if (locOwner->account)
            Require(GetComponent<OrbLayout>(locCard), "orb").SetAvatar(locOwner->account->pickedAvatarId);
    } else {
        const DataManager& locData = DataManager::Get();
        Card& locRecord = Require(locIsGold ? locData.GetData<GoldCard>(locDataId) : locData.GetData<Card>(locDataId),
                                  "card " + Parameter(2));
        // A card that lies out of sight in its zone stays so when it is turned up.
        const bool locIsShown = !locKnown || locKnown->IsActiveSelf();
        // A known card is reused, so that whatever already points to it stays valid.
        locCard = locKnown ? locKnown : CardTypeMethods::GetCardInstance(locType);
        TurnUp(*locCard, gameId, locRecord, locType, false);
        locCard->SetActive(locIsShown);
    }
    locCard->SetOwner(locOwner);
    // A card that is turned up is already registered under this id.
    if (!locKnown)
        parGame.AddGameEntity(locCard);
    if (auto* locHighlight = GetComponent<PointerHighlightComponent>(locCard))
        locHighlight->disableCollider = true;
    if (IngameCardLayout* locLayout = locCard->Layout()) {
        // A card with no owner, or whose owner has no account, gets its back from a null account.
        Account* locAccount = locOwner ? locOwner->account.data() : nullptr;
        locLayout->cardBackAccount = locAccount;
        locLayout->SetCardBack(locAccount);
    }
}

void CreateAbilityOption::Build(QuorinGame& parGame) {
    GameCard& locOriginal = parGame.RequireEntity<GameCard>(Parameter<int>(2));
    const bool locIsSplendor = Parameter(3) == "1";
    // The original is required before this test, so even a repeated line fails if the original is
    // gone. Any entity under the id, card or not, makes the line do nothing.
    if (parGame.GetGameEntity(gameId))
        return;
    Card& locRecord = Require(locOriginal.card, "record of card " + Parameter(2));
    GameCard* locOption = CardTypeMethods::GetCardInstance(locRecord.type);
    TurnUp(*locOption, gameId, locRecord, locRecord.type, true);
    locOption->SetOptionCard(gameId, &locOriginal, locIsSplendor);
    parGame.AddGameEntity(locOption);
}

} // namespace Kestrom
