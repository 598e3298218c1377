/*
 * Brings the client into a match and builds its board, partly by the lines a game server sends and
 * partly by setting the match's objects directly. `EnterMatchScene` loads the scene and opens both
 * connections, `CreateBoard` sends the lines that make the entities, and `SetUpMatch` does both
 * before it places the orbs. `BeginTurn` then leaves the mulligan and starts the animation. Lines
 * go through `TellAll`, which returns only once the client has started them, so the code after it
 * can look the new entities up by id.
 */
#include "support/MatchTest.h"

#include "app/screens/GameStateManager.h"
#include "app/screens/states/WelcomeState.h"
#include "collection/blueprints/Blueprint.h"
#include "data/store/DataManager.h"
#include "engine/text/Convert.h"
#include "link/net/WorldNetworkManager.h"
#include "link/net/account/AuthenticationManager.h"
#include "match/IngameSceneLayout.h"
#include "match/entities/TokenComponent.h"
#include "match/zones/MulliganZone.h"
#include "match_view/board/LandLayout.h"
#include "match_view/cards/IngameCardLayout.h"

namespace test {

using namespace Kestrom;

void MatchTest::EnterMatchScene() {
    StartGame();
    ConnectWorld();
    Feed({"$sset|id:501|t:ACCOUNT|dr:you|userName:Maren|level:12|pickedAvatarId:1|pickedOrbId:1|pickedWellId:1",
          "$sset|id:502|t:ACCOUNT|dr:opponent|userName:Tobin|level:12|pickedAvatarId:2|pickedCardBackId:1|"
          "pickedOrbId:2|pickedWellId:3"});
    Until([] { return GameStateManager::Get().GetCurrentState() && !QuorinSceneManager::Get().AreScenesLoading(); });
    AuthenticationManager::CompleteSignIn();
    // As the sign-in does: what the account's level opens is no reward of a match.
    BlueprintManager::Get().GetBlueprintRewards();
    GameStateManager::Get().HandleMessage(MessageType::GO_TO_INGAME);
    Until([] { return IngameSceneLayout::GetQuorinGame() && IngameSceneLayout::Get().IsInitialised(); });
    ConnectGame();
    IngameSceneLayout::Get().SelectIngameGui();
    // Drops what the client sent on its way here, so a test's first look at the world server's
    // commands shows only its own.
    SentTo(world);
}

void MatchTest::CreateBoard(const Seat& parSeat) {
    QStringList locLines{Line("*createGame", GAME, parSeat.gameType, "CONSTRUCTED", 7000000001LL, parSeat.questId),
                         Line("*createPlayer", ME, 501, 0), Line("*createPlayer", HIM, parSeat.opponentAccountId, 0),
                         Line("~iam", parSeat.playerId, parSeat.role)};
    // First and last row of each column: 4, 5, 6, 7, 6, 5 and 4 cells, 37 in all.
    constexpr std::pair<int, int> ROWS[]{{1, 4}, {1, 5}, {0, 5}, {0, 6}, {0, 5}, {1, 5}, {1, 4}};
    for (int locColumn = 0; locColumn < 7; ++locColumn) {
        const auto [locTop, locBottom] = ROWS[locColumn];
        for (int locRow = locTop; locRow <= locBottom; ++locRow) {
            const int locId = CellId(locColumn, locRow);
            // Only the two end cells of columns 0, 3 and 6 are special: orbs in column 3, wells in
            // the others, the top one his and the bottom one mine. `CellId(3, 6)`, which is 136,
            // is thus my orb's cell.
            if (locColumn % 3 != 0 || (locRow != locTop && locRow != locBottom))
                locLines << Line("*createLocation", locId, locColumn, locRow);
            else
                locLines << Line(locColumn == 3 ? "*createOrbLocation" : "*createQuorinLocation", locId, locColumn,
                                 locRow, locRow == locTop ? HIM : ME);
        }
    }
    // The labels must keep the order of the enum from `PRAIRIE` to `DRAW`, since the ids are just
    // counted up, from 6 to 12.
    int locAction = PRAIRIE;
    for (const char* locLabel :
         {"createPrairie", "createLake", "createForest", "createDesert", "createMountain", "quorinGain", "draw"})
        locLines << Line("*createNaturalAbility", locAction++, locLabel, 0);
    locLines << Line("*createCancel", CANCEL) << Line("*createSkip", END_TURN)
             << Line("*createGameCard", MY_ORB, 9999, ME, "ORB") << Line("*createGameCard", HIS_ORB, 9999, HIM, "ORB");
    TellAll(locLines);
}

void MatchTest::SetUpMatch(const Seat& parSeat) {
    EnterMatchScene();
    CreateBoard(parSeat);
    Entity<Player>(ME).life = Entity<Player>(HIM).life = 20;
    Place(Entity(MY_ORB), ME, ZoneType::orb, CellId(3, 6));
    Place(Entity(HIS_ORB), HIM, ZoneType::orb, CellId(3, 0));
    Game().GetCamera()->SetActive(true);
}

void MatchTest::BeginTurn(int parPlayerId) {
    // Both steps are skipped once done, so this can be called again for each later turn; every
    // call adds one to the turn count.
    if (Game().IsMulliganPhase())
        Tell("~mulliganEnd");
    if (!Game().animate)
        Game().StartGame();
    Game().currentPlayerTurnGameId = parPlayerId;
    Game().doesLockPlayerQuery = false;
    ++Game().turnCount;
}

GameCard& MatchTest::Put(int parId, int parRecordId, int parOwnerId, ZoneType parZone, int parCellId) {
    // A record that the store lacks gives null, and the card is then announced as a creature.
    const Card* locRecord = DataManager::Get().GetData<Card>(parRecordId);
    Tell("*createGameCard", parId, parRecordId, parOwnerId,
         engine::EnumName(locRecord ? locRecord->type : CardType::CREATURE));
    // With animation off the card lands at once. The old value is put back rather than true, so a
    // match that has not begun stays still.
    const bool locAnimates = std::exchange(Game().animate, false);
    Place(Entity(parId), parOwnerId, parZone, parCellId);
    Game().animate = locAnimates;
    return Entity(parId);
}

GameCard& MatchTest::PutInHand(int parId, int parRecordId, int parOwnerId) {
    return Put(parId, parRecordId, parOwnerId, ZoneType::hand);
}

GameCard& MatchTest::PutOnBoard(int parId, int parRecordId, int parOwnerId, int parCellId) {
    // The zone follows from the record's type, so unlike `Put` this needs a record that the store
    // holds. Whatever is neither land nor structure goes among the creatures.
    const CardType locType = engine::Require(DataManager::Get().GetData<Card>(parRecordId), "card record").type;
    return Put(parId, parRecordId, parOwnerId,
               locType == CardType::LAND        ? ZoneType::lands
               : locType == CardType::STRUCTURE ? ZoneType::structures
                                                : ZoneType::creatures,
               parCellId);
}

void MatchTest::Place(GameCard& parCard, int parOwnerId, ZoneType parZone, int parCellId) {
    Entity<Player>(parOwnerId).GetZone(parZone)->AddCard(&parCard);
    if (parZone == ZoneType::hand)
        parCard.Layout()->ActivateObject();
    // No cell has id 0, the lowest being 101, so 0 stands for a card without a cell.
    if (parCellId == 0)
        return;
    Location& locCell = Entity<Location>(parCellId);
    parCard.Token()->location = &locCell;
    parCard.Token()->ResetTransform();
    parCard.SymbolicEntity()->SetActive(true);
    // The cell points back to the card as the token points to the cell. Lands have a link of their
    // own, so a land and a creature can share a cell.
    if (auto* locLand = engine::GetComponent<LandLayout>(&parCard))
        locCell.landLayout = locLand;
    else
        locCell.occupierCard = &parCard;
}

void MatchTest::TellAll(const QStringList& parLines) {
    // Lines start in order, so this last one tells when all have.
    constexpr qint64 MARK = 987654321;
    WorldNetworkManager& locConnection = *ApplicationManager::worldNetworkManager;
    // The world connection's nonce is borrowed as the signal. Zeroing it first keeps a leftover
    // mark from ending the wait early, and the real value is put back afterwards.
    const qint64 locNonce = std::exchange(locConnection.accountConnectionNonce, 0);
    for (const QString& locLine : parLines)
        game.Send(locLine);
    game.Send(QString("$refreshNonce|n:%1").arg(MARK));
    Until([&] { return locConnection.accountConnectionNonce == MARK; });
    locConnection.accountConnectionNonce = locNonce;
    Frames(1);
}

QStringList MatchTest::Replies() {
    QStringList locReplies;
    // `SentTo` empties the list, so commands that are not replies are lost to later calls.
    // "gameReply|gameObjectId:134>201" becomes "134>201".
    for (const QString& locCommand : SentTo(game))
        if (locCommand.startsWith("gameReply|gameObjectId:"))
            locReplies.append(locCommand.section(':', 1));
    return locReplies;
}

} // namespace test
