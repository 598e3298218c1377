/*
 * Applies state stated by the server to cards, wells and players. CardState is the largest:
 * Initialize turns the parameters into fields, then ConcreteRun puts the card in its zone, places
 * it on a cell or activates it, and sets its numbers. The other actions read their parameters as
 * they run and update one entity each. Where a value is optional, -1 stands for "not stated".
 */
#include "match/state/StateLines.h"

#include "app/ApplicationManager.h"
#include "link/net/WorldNetworkManager.h"
#include "match/QuorinGame.h"
#include "match/entities/GameCard.h"
#include "match/entities/Location.h"
#include "match/entities/Player.h"
#include "match/entities/TokenComponent.h"
#include "match/zones/Zone.h"
#include "match_view/board/LandLayout.h"
#include "match_view/board/TokenLayout.h"
#include "match_view/cards/IngameCardLayout.h"
#include "match_view/cards/PowerLifeComponent.h"

namespace Kestrom {
namespace {

using engine::Require;
using engine::Routine;

// Puts a permanent card on its cell and links the two both ways. The card must have a token, which
// is told its location before its transform is reset.
void PlaceOnCell(QuorinGame& parGame, GameCard& parCard, Location& parCell, Player* parOwner, bool parHasProtector) {
    TokenComponent& locToken = Require(parCard.Token(), "token link");
    locToken.SetLocation(&parCell);
    GameEntity* locSymbol = parCard.SymbolicEntity();
    // Without animation nothing will carry the token to its place, so it is set there and shown at
    // once.
    if (!parGame.animate) {
        locToken.ResetTransform();
        engine::SetActive(locSymbol, true);
    }
    if (auto* locTokenLayout = engine::GetComponent<TokenLayout>(locSymbol); locTokenLayout && parHasProtector)
        locTokenLayout->ActivateProtector();
    // A land and an occupier have separate slots in the cell, so a card placed on a land does not
    // displace it.
    if (auto* locLand = engine::GetComponent<LandLayout>(&parCard))
        parCell.landLayout = locLand;
    else
        parCell.occupierCard = &parCard;
    // A zone owner that is no player leaves the card's own owner and controller.
    if (parOwner) {
        parCard.SetOwner(parOwner);
        parCard.SetController(parOwner);
    }
}

} // namespace

// Skips a card in the player's mulligan zone. Where Iam has bound hand and mulligan to one zone,
// this also skips cards in that hand. A null card does nothing; without a player there is no
// mulligan zone to compare with, so the card is activated.
void CardState::ActivateCard(GameCard* parCard, Player* parPlayer, Zone* parZone) {
    IngameCardLayout* locLayout = parCard ? parCard->Layout() : nullptr;
    if (locLayout && (!parPlayer || parZone != parPlayer->GetZone(ZoneType::mulligan)))
        locLayout->ActivateObject();
}

// Parameters 1 to 4 are required. 5 and 6 come as a pair, as do 7 and 8; having the first pair
// makes this the long form. With 5 = 3 and 6 = 0 the card is permanent but not in play; with 6 =
// 41 it belongs on location 41.
void CardState::Initialize() {
    gameId = Parameter<int>(1);
    zoneName = Parameter<ZoneType>(2);
    zoneOwnerGameId = Parameter<int>(3);
    optionGameId = Parameter<int>(4);
    // A group of the long form comes whole, or not at all.
    if (HasParameter(5) != HasParameter(6) || HasParameter(7) != HasParameter(8))
        throw engine::Failure("A group of the card's state lacks a part");
    isPermanentCard = HasParameter(6);
    controllerGameId = isPermanentCard ? Parameter<int>(5) : 0;
    locationGameId = isPermanentCard ? Parameter<int>(6) : 0;
    isInPlayZone = locationGameId != 0;
    currentLife = HasParameter(7) ? Parameter<int>(7) : -1;
    hasProtector = HasParameter(8) && Parameter(8) == "1";
    power = HasParameter(9) ? Parameter<int>(9) : -1;
    movePoints = HasParameter(11) ? Parameter<int>(11) : -1;
}

Routine CardState::ConcreteRun() {
    QuorinGame& locGame = RequireGame();
    GameCard& locCard = locGame.RequireEntity<GameCard>(gameId);
    Player* locOwner = locGame.GetGameEntity<Player>(zoneOwnerGameId);
    // The cell is looked up before the card is changed, and only when an id was given, as 0 means
    // no location.
    Location* locCell = isInPlayZone ? &locGame.RequireEntity<Location>(locationGameId) : nullptr;

    Zone* locZone = nullptr;
    if (locOwner) {
        locZone = locOwner->GetZone(zoneName);
    } else if (locCard.card && locCard.card->type == CardType::ARTIFACT) {
        locGame.AddPuzzlePiece(&locCard);
    } else {
        // The card then has no zone, and the rest of its state still applies.
        engine::Log::Warning(QString("The owner %1 of a card is no player").arg(zoneOwnerGameId));
    }
    // The state may describe a card that is already in its zone, which must not be added a second
    // time.
    if (locZone && !locZone->Contains(&locCard))
        locZone->AddCard(&locCard);
    if (optionGameId > 0)
        locCard.UpdateFromOptionCard(optionGameId);

    if (isPermanentCard) {
        if (locCell)
            PlaceOnCell(locGame, locCard, *locCell, locOwner, hasProtector);
        else
            ActivateCard(&locCard, locOwner, locZone);
        // Zero is a real value and is applied; only a negative one, such as the -1 default, leaves
        // the shown number alone.
        if (auto* locStats = engine::GetComponent<PowerLifeComponent>(&locCard)) {
            if (currentLife >= 0)
                locStats->SetLife(currentLife);
            if (power >= 0)
                locStats->SetPower(power);
        }
    } else {
        ActivateCard(&locCard, locOwner, locZone);
    }
    // The hand-over runs on the world connection, which outlives the in-game scene.
    co_await Require(ApplicationManager::worldNetworkManager, "world connection").StartRoutine(Next(0)).Wait();
}

Routine CardStateChange::ConcreteRun() {
    GameCard& locCard = RequireGame().RequireEntity<GameCard>(Parameter<int>(1));
    const int locLife = HasParameter(2) ? Parameter<int>(2) : -1;
    const int locPower = HasParameter(3) ? Parameter<int>(3) : -1;
    // The message gives life before power, while SetPowerLife takes power first. Both are plain
    // ints, so the compiler would not notice a swap.
    if (auto* locStats = engine::GetComponent<PowerLifeComponent>(&locCard))
        locStats->SetPowerLife(locPower, locLife);
    else
        engine::Log::Warning(QString("Card %1 shows no life and power").arg(locCard.gameId));
    co_await Next(0);
}

Routine CostState::ConcreteRun() {
    const int locQuantity = Parameter<int>(2);
    const auto locCurrency = Parameter<Currency>(3);
    if (auto* locCard = qobject_cast<GameCard*>(GetSource())) {
        // A currency the card does not list counts as 0, and the next line gives it an entry even
        // if nothing changes. With an old cost of 3 and a new one of 5 the effect shows +2; with a
        // new cost of 1 it shows -2. The new cost is stored before the layout is refreshed from
        // the card.
        const int locOld = locCard->costs->value(locCurrency, 0);
        (*locCard->costs)[locCurrency] = locOld;
        if (locOld != locQuantity) {
            (*locCard->costs)[locCurrency] = locQuantity;
            if (IngameCardLayout* locLayout = locCard->Layout()) {
                locLayout->StartCostModifierFx(locQuantity - locOld);
                locLayout->UpdateCardCost(locCard, true);
            }
        }
    }
    co_await Next(0);
}

Routine QuorinState::ConcreteRun() {
    QuorinLocation& locWell = RequireGame().RequireEntity<QuorinLocation>(Parameter<int>(1));
    // Setting the count tells its listeners once.
    locWell.SetQuorinCount(Parameter<int>(2));
    co_await Next(0);
}

// The parameters run life, quorin, gold, hand size, deck size, which is not the order in which
// they are applied. All are read before the player is first changed.
Routine PlayerState::ConcreteRun() {
    Player& locPlayer = RequireGame().RequireEntity<Player>(Parameter<int>(1));
    const int locLife = Parameter<int>(2);
    const int locQuorin = Parameter<int>(3);
    const int locGold = Parameter<int>(4);
    const int locHandSize = Parameter<int>(5);
    const int locDeckSize = Parameter<int>(6);
    locPlayer.SetCurrency(Currency::gold, locGold);
    locPlayer.SetCurrency(Currency::quorin, locQuorin);
    locPlayer.life = locLife;
    locPlayer.SetDeckSize(locDeckSize);
    locPlayer.SetHandSize(locHandSize);
    co_await Next(0);
}

// HasCharge overrides this with a looser test, in which any text but "0" means on, so "2" does
// too.
bool HasAbility::ReadValue() const {
    return Parameter<bool>(2);
}

Routine HasAbility::ConcreteRun() {
    const bool locValue = ReadValue();
    // A card that is not found is skipped and the routine still completes. A found card stores the
    // value even when it has no token to show it.
    if (GameCard* locCard = RequireGame().GetGameEntity<GameCard>(Parameter<int>(1))) {
        locCard->abilities[GetAbilityType()] = locValue;
        if (auto* locToken = engine::GetComponent<TokenLayout>(locCard->SymbolicEntity()))
            locToken->SetAbilityValue(GetAbilityType(), locValue);
    }
    co_await Next(0);
}

} // namespace Kestrom
