/*
 * Builds the cells of the board: plain ones, quorin locations and the cells that carry an orb.
 * Each `Build` first calls `ReadPlace`, which checks the place and the id and turns the place for
 * the local view, and then passes a new instance to `GenerateLocation`, which registers it with
 * the board and the game. Owners and records are looked up between the two steps, so that a bad
 * line fails before any instance is taken. The orb made here is kept on its player, where the
 * later card line finds it.
 */
#include "match/setup/CreateLocation.h"

#include "data/records/Account.h"
#include "data/store/DataManager.h"
#include "economy/cosmetics/CosmeticItemManager.h"
#include "economy/cosmetics/ItemVisualLayout.h"
#include "match/IngameSceneLayout.h"
#include "match/QuorinGame.h"
#include "match/board/BoardManager.h"
#include "match/entities/GameCard.h"
#include "match/entities/Player.h"
#include "match/entities/TokenComponent.h"
#include "match_view/board/IngameResourceManager.h"
#include "match_view/board/LocationLayout.h"
#include "match_view/board/OrbLayout.h"
#include "match_view/cards/PowerLifeLayout.h"
#include "match_view/highlight/HighlightComponent.h"

namespace Kestrom {
namespace {

using engine::GetComponent;
using engine::Require;

constexpr qint64 ORB_CARD_ID = 9999;

IngameResourceManager& Factory() {
    return *IngameSceneLayout::Get().GetIngameResourceManager();
}

} // namespace

Cell CreateLocation::ReadPlace(const QuorinGame& parGame) const {
    const Cell locSent{Parameter<int>(2), Parameter<int>(3)};
    // The view is turned only in a PVP match and only for an odd local id: player 3 sees the board
    // mirrored, player 2 does not, and in PVE nobody does. The local player must therefore be
    // known before the first cell arrives.
    const bool locIsMirrored =
        Require(parGame.me, "local player").gameId % 2 == 1 && parGame.gameType == QuorinGame::GameType::PVP;
    // The mirrored place is tested too, as it may fall outside the grid when the sent one does
    // not. The message names the place as it was sent.
    if (!locSent.IsInGrid() || (locIsMirrored && !locSent.Mirrored().IsInGrid()))
        throw engine::Failure(QString("Column %1, row %2 is outside the board").arg(locSent.col).arg(locSent.row));
    parGame.RequireFreeId(gameId);
    return locIsMirrored ? locSent.Mirrored() : locSent;
}

// The place is set before the cell is added to the board and the game. `Initialise` takes the row
// before the column.
void CreateLocation::GenerateLocation(QuorinGame& parGame, Location* parLocation, Cell parPlace) const {
    parLocation->Initialise(gameId, parPlace.row, parPlace.col);
    parGame.boardManager->AddLocation(parLocation);
    parGame.AddLocation(parLocation);
}

void CreateLocation::Build(QuorinGame& parGame) {
    const Cell locPlace = ReadPlace(parGame);
    GenerateLocation(parGame, Factory().GetLocationInstance(), locPlace);
}

void CreateQuorinLocation::Build(QuorinGame& parGame) {
    const Cell locPlace = ReadPlace(parGame);
    const Player& locOwner = parGame.RequireEntity<Player>(Parameter<int>(4));
    QuorinLocation* locWell = Factory().GetQuorinLocationInstance();
    GenerateLocation(parGame, locWell, locPlace);
    auto& locLayout = Require(GetComponent<QuorinLocationLayout>(locWell), "well");
    // An owner without an account gets no picked well in the dock, but the colour is still set.
    if (locOwner.account)
        CosmeticItemManager::Get().GetCosmeticItemInstanceById(CosmeticItemType::WELL, locOwner.account->pickedWellId,
                                                               locLayout.quorinWellDock);
    locLayout.UpdatePlayerColor(locOwner.playerColor);
}

void CreateOrbLocation::Build(QuorinGame& parGame) {
    const Cell locPlace = ReadPlace(parGame);
    Player& locOwner = parGame.RequireEntity<Player>(Parameter<int>(4));
    Card& locRecord = Require(DataManager::Get().GetData<Card>(ORB_CARD_ID), "orb card");
    Location* locCell = Factory().GetLocationInstance();
    GenerateLocation(parGame, locCell, locPlace);

    // The local player's orb and the opponent's come from different instances.
    GameCard* locOrb = &locOwner == parGame.me.data() ? Factory().GetOrbInstance() : Factory().GetOpponentOrbInstance();
    CardTypeMethods::InitialiseComponent(CardType::ORB, locOrb);
    OrbLayout& locLayout = Require(GetComponent<OrbLayout>(locOrb), "orb");
    engine::SetActive(locLayout.powerLifeLayout, false);
    if (locOwner.account)
        if (auto* locVisual = qobject_cast<OrbVisualLayout*>(CosmeticItemManager::Get().GetCosmeticItemInstanceById(
                CosmeticItemType::ORB, locOwner.account->pickedOrbId, locLayout.orbBackDock)))
            locVisual->Initialise(locLayout);
    // For now the orb bears the id of its cell and is not added to the game's entities.
    // `CreateGameCard` replaces the id and registers it.
    locOrb->Initialise(gameId, &locRecord, false);
    locCell->occupierCard = locOrb;
    // The orb stands for itself on the board: it is passed as both arguments.
    locOrb->Token()->InitialiseSymbolicToken(locOrb, locOrb);
    locLayout.UpdatePlayerColor(locOwner.playerColor);
    locOrb->SetPosition(locCell->Position());
    if (auto* locHighlight = GetComponent<HighlightWorldComponent>(locOrb))
        locHighlight->disableCollider = false;
    locOrb->SetActive(true);
    // `CreateGameCard` fails for an orb line if this has not been set.
    locOwner.orb = locOrb;
    engine::SetActive(locLayout.orbContent, false);
}

} // namespace Kestrom
