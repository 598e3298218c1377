/*
 * Feeds server lines to a match and checks what they leave behind: the places of the cells, the
 * players' zones, the entities and what is drawn for them. A test starts with SetUpMatch, or with
 * EnterMatchScene and then CreateBoard when preferences or accounts have to be in place before the
 * board. Lines sent with Tell, TellAll and Feed change the shared Game() and its entities, which
 * are then looked up by id. Wait and Frames let effects run before a check that depends on them,
 * while Replies and TakeLog give what the client answered and logged.
 */
#include "app/ApplicationManager.h"
#include "data/localisation/LocalisationManager.h"
#include "data/localisation/Localise.h"
#include "economy/cosmetics/ItemVisualLayout.h"
#include "engine/world/World.h"
#include "match/IngameSceneLayout.h"
#include "match/board/BoardManager.h"
#include "match/entities/MoveAnimationLockHelper.h"
#include "match/entities/NaturalAbility.h"
#include "match/entities/Shore.h"
#include "match/zones/HandZone.h"
#include "match_view/board/LocationLayout.h"
#include "match_view/board/OrbLayout.h"
#include "match_view/cards/IngameCardLayout.h"
#include "match_view/fx/FxManager.h"
#include "match_view/hud/GameInfoGuiLayout.h"
#include "match_view/hud/IngameLayout.h"
#include "modes/solo/QuestManager.h"
#include "support/MatchTest.h"

using namespace Kestrom;
using namespace testing;

namespace {

class MatchSetUp : public test::MatchTest {
protected:
    /// The items of that kind shown under an object.
    template <class Visual>
    static QList<int> Shown(const QObject* parOn) {
        QList<int> locIds;
        // findChildren searches all descendants and gives one entry per visual, so an item worn
        // twice is listed twice. GetItemData is dereferenced at once, so the visuals must have
        // their data by the time of the call.
        for (const Visual* locVisual : parOn->findChildren<Visual*>())
            locIds << int(locVisual->GetItemData()->id);
        return locIds;
    }
    static QPointF OnScreen(int parId) { return engine::ScreenPointOf(&Entity<GameEntity>(parId)); }
    // The column and row that the client holds, which differ from those in the id once the board
    // is turned.
    static Cell PlaceOf(int parId) { return {Entity<Location>(parId).col, Entity<Location>(parId).row}; }
    // The zones are resolved through the player, so two zone types that lead to the same zone also
    // give the same effect.
    static QQmlComponent* MoveFx(const Player* parPlayer, ZoneType parFrom, ZoneType parTo) {
        return Game().fxManager->GetZoneMoveFx(parPlayer->GetZone(parFrom), parPlayer->GetZone(parTo));
    }
};

TEST_F(MatchSetUp, TheOddPlayerOfADuelSeesTheBoardTurned) {
    SetUpMatch({.playerId = HIM});
    EXPECT_EQ(Game().worldGameId, 7000000001LL);
    // A turned cell keeps its id and moves to column 6 - c. Its row is counted from the other end:
    // 5 - r in column 2 but 6 - r in columns 1 and 3. So (2, 5) goes to (4, 0), (3, 6) to (3, 0)
    // and (1, 1) to (5, 5).
    EXPECT_EQ(PlaceOf(CellId(2, 5)), (Cell{4, 0}));
    EXPECT_EQ(PlaceOf(CellId(3, 6)), (Cell{3, 0}));
    EXPECT_EQ(PlaceOf(CellId(1, 1)), (Cell{5, 5}));
    EXPECT_GT(OnScreen(HIS_ORB).y(), OnScreen(MY_ORB).y());
    // The middle cell (3, 3) maps onto itself, so its x is the axis of the turn. The cell clicked
    // below now stands in column 5 and therefore to the right of it.
    EXPECT_NEAR(OnScreen(CellId(3, 3)).x(), 960, 1);

    // The click lands on the turned cell, and the answer names it by the server's id.
    BeginTurn(HIM);
    Tell("~query", GAME, CellId(1, 1), CellId(5, 5));
    On("click", CellId(1, 1));
    EXPECT_GT(OnScreen(CellId(1, 1)).x(), 960);
    EXPECT_THAT(Replies(), ElementsAre("111"));

    // Row 6 exists in column 3, as seen above, but not in column 0. The refused line must leave id
    // 300 unused.
    Tell("*createLocation", 300, 0, 6);
    EXPECT_THAT(TakeLog().join(" ").toStdString(), HasSubstr("outside the board"));
    EXPECT_FALSE(Game().GetGameEntity(300));
}

TEST_F(MatchSetUp, AgainstTheComputerTheBoardIsNeverTurned) {
    // The player is HIM, as in the duel, so it is the game type that keeps (2, 5) where it is.
    SetUpMatch({.playerId = HIM, .gameType = "pve"});
    EXPECT_EQ(Game().gameType, QuorinGame::GameType::PVE);
    EXPECT_EQ(PlaceOf(CellId(2, 5)), (Cell{2, 5}));
}

TEST_F(MatchSetUp, AQuestOfItsOwnKindBringsItsTextsInBothLanguagesAsItsMatchStarts) {
    // The language is set before the scene is entered. The key stays unknown until the board of
    // quest 1 is made; then Localise gives the French text and the forced value the English one.
    preferences->SetString(LocalisationManager::PLAYER_PREFS_LANGUAGE_ID, "French");
    EnterMatchScene();
    EXPECT_FALSE(LocalisationManager::HasDefaultValue("TUTORIAL_OBJECTIVE")) << "Only the first match says it";
    CreateBoard({.gameType = "PVE", .questId = 1});
    EXPECT_EQ(Localise("TUTORIAL_OBJECTIVE"), "Fais tomber l’orbe ennemi à zéro.");
    EXPECT_EQ(ApplicationManager::localisationManager->GetForcedLocalisedValue("TUTORIAL_OBJECTIVE"),
              "Bring the enemy orb down to zero.");
    EXPECT_THAT(TakeLog(), IsEmpty());

    // An act is a lane's cover and never a match; a plain quest speaks with the general texts.
    QList<int> locOthers;
    // Quest 1 was checked above and is left out. The ASSERT after this loop keeps the next one
    // from passing with nothing to run through.
    for (const QuestModel* locQuest : QuestManager::Get().GetQuestModels())
        if (locQuest->type != QuestModel::QuestType::QUEST && locQuest->type != QuestModel::QuestType::ACT &&
            locQuest->id != 1)
            locOthers.append(locQuest->id);
    ASSERT_THAT(locOthers, Not(IsEmpty()));
    // std::as_const makes the loop use const iterators, so the QList is not detached.
    for (const int locId : std::as_const(locOthers)) {
        EnterMatchScene();
        CreateBoard({.gameType = "PVE", .questId = locId});
        EXPECT_EQ(Game().questModelId, locId);
        EXPECT_THAT(TakeLog(), IsEmpty()) << "quest " << locId;
    }
}

TEST_F(MatchSetUp, ABadLineIsLoggedAndLeavesNothingBehind) {
    SetUpMatch();
    // Counts the objects in the scene and not the registered ids, so an entity left half made by a
    // refused line is noticed even if no id leads to it.
    const auto locObjectCount = [] {
        return engine::GetComponentsInChildren<GameEntity>(&IngameSceneLayout::Get(), true).size();
    };
    const auto locBefore = locObjectCount();
    // Among the faults are places off the board, a missing field, a word where a number belongs,
    // an unknown kind and an id in use: 133 is the cell (3, 3). Id 300 can serve again and again
    // because none of these lines may create it.
    for (const char* locLine : {"*createLocation|300|7|0",
                                "*createLocation|300|-1|0",
                                "*createLocation|300|0|8",
                                "*createLocation|300|0",
                                "*createLocation|133|0|0",
                                "*createQuorinLocation|300|0|0|99",
                                "*createOrbLocation|300|0|0|4",
                                "*createGameCard|300|77777|2",
                                "*createGameCard|300|1|99|ORB",
                                "*createGameCard|300|1|2|WIDGET",
                                "*createGameCard|133|1|2",
                                "*createGameCard|x|1|2",
                                "*createNaturalAbility|300|fly|0",
                                "*createSkip|4",
                                "*createAbilityOption|300|99|0",
                                "~iam|2",
                                "~iam|99",
                                "~mulligan|soon|1",
                                "~mulliganDiscard|cardId:99",
                                "~pickShore|../../MatchRoot",
                                "~query|1|x>2",
                                "~hintPossibleAnswers|99"}) {
        Tell(locLine);
        EXPECT_THAT(TakeLog(), Not(IsEmpty())) << locLine;
        EXPECT_EQ(locObjectCount(), locBefore) << locLine;
    }
    // The end-turn ability from the setup is still in place, and the refused lines have set
    // neither a shore nor a query.
    EXPECT_EQ(Entity<SkipAbility>(END_TURN).gameId, END_TURN);
    EXPECT_FALSE(Game().GetCurrentShore());
    EXPECT_FALSE(Game().GetCurrentQuery());
}

TEST_F(MatchSetUp, EachPlayersPiecesWearWhatThatPlayerPicked) {
    EnterMatchScene();
    // The picks are known before CreateBoard builds the sides. Card back, orb and well all differ
    // between the two players, so a piece dressed from the wrong account shows the wrong id.
    Feed({"$sset|id:501|t:ACCOUNT|dr:you|pickedCardBackId:3|pickedOrbId:1|pickedWellId:2",
          "$sset|id:502|t:ACCOUNT|dr:opponent|pickedCardBackId:2|pickedOrbId:3|pickedWellId:1"});
    CreateBoard();
    TellAll({Line("*createGameCard", 200, 26, ME, "CREATURE"), Line("*createGameCard", 201, 0, HIM, "CREATURE")});
    const IngameLayout& locHud = *IngameSceneLayout::Get().GetIngameGui();
    // A row holds the player, his orb, one of his wells and his panel, then the avatar, orb and
    // well ids expected on them. The avatar ids are not among the picks fed above.
    const struct {
        int player, orb, well;
        const GameInfoGuiLayout* panel;
        int avatarId, orbId, wellId;
    } SIDES[]{{ME, MY_ORB, CellId(0, 4), locHud.playerGameInfoGuiLayout, 1, 1, 2},
              {HIM, HIS_ORB, CellId(0, 1), locHud.opponentGameInfoGuiLayout, 2, 3, 1}};
    for (const auto& locSide : SIDES) {
        SCOPED_TRACE(locSide.player);
        const auto& locOrb = *engine::GetComponent<OrbLayout>(&Entity(locSide.orb));
        EXPECT_THAT(Shown<AvatarVisualLayout>(locOrb.avatarDock), ElementsAre(locSide.avatarId));
        EXPECT_THAT(Shown<OrbVisualLayout>(locOrb.orbBackDock), ElementsAre(locSide.orbId));
        const auto& locWell = *engine::GetComponent<QuorinLocationLayout>(&Entity<QuorinLocation>(locSide.well));
        EXPECT_THAT(Shown<WellVisualLayout>(locWell.quorinWellDock), ElementsAre(locSide.wellId));
        EXPECT_THAT(Shown<AvatarVisualLayout>(locSide.panel), ElementsAre(locSide.avatarId));
    }
    EXPECT_THAT(Shown<CardBackVisualLayout>(&Entity(200)), ElementsAre(3));
    // The face of a card that this client may not see is its back too.
    EXPECT_THAT(Shown<CardBackVisualLayout>(&Entity(201)), ElementsAre(2, 2));
}

TEST_F(MatchSetUp, AnOpponentWhoseAccountTheStoreLacksStillHasHisWholeSide) {
    // Account 98765 is not in the store, so the account pointer stays null while the player and
    // his orb exist as usual. The later lines go through his hand, his life and his turn, where a
    // null account must not get in the way.
    SetUpMatch({.opponentAccountId = 98765});
    ASSERT_EQ(Game().him.data(), &Entity<Player>(HIM));
    EXPECT_EQ(Entity<Player>(HIM).account, nullptr);
    EXPECT_EQ(Entity<Player>(HIM).orb.data(), &Entity(HIS_ORB));
    TellAll({Line("*createGameCard", 201, 0, HIM, "CREATURE"), Line("~cardState", 201, "hand", HIM, 0),
             Line("~playerState", HIM, 17, 4, 1, 6, 22)});
    EXPECT_TRUE(Game().GetOpponentHand()->Contains(&Entity(201)));
    EXPECT_EQ(Entity<Player>(HIM).life, 17);
    BeginTurn(HIM);
    Wait(1);
    EXPECT_THAT(TakeLog(), IsEmpty());
}

TEST_F(MatchSetUp, AHiddenCardIsTurnedUpOnceAndInPlace) {
    SetUpMatch();
    // Record 0 is a card whose face is not known: the entity exists, but its card is null.
    const GameCard& locCard = PutInHand(200, 0, HIM);
    const QPointF locPlace = OnScreen(200);
    EXPECT_FALSE(locCard.card);
    Tell("*createGameCard", 200, 4, HIM, "creature", 1);
    // A face is filled in once. Record 4 came first, so record 5 changes nothing, and locCard
    // stays valid because the entity is not made anew.
    Tell("*createGameCard", 200, 5, HIM);
    ASSERT_EQ(&Entity(200), &locCard);
    EXPECT_EQ(locCard.card->id, 4);
    EXPECT_TRUE(locCard.card->IsGold() && locCard.isVisible());
    EXPECT_EQ(OnScreen(200), locPlace);
}

TEST_F(MatchSetUp, ACardWhoseOwnerIsNoPlayerIsMadeWithoutOne) {
    SetUpMatch();
    // An unknown owner is accepted for a plain card, with nothing logged. The same line ending in
    // ORB is refused in the list of bad lines.
    Tell("*createGameCard", 300, 1, 99);
    EXPECT_THAT(TakeLog(), IsEmpty());
    ASSERT_TRUE(Game().GetGameEntity<GameCard>(300));
    EXPECT_EQ(Entity(300).GetOwner(), nullptr);
    EXPECT_EQ(Entity(300).card->id, 1);
}

TEST_F(MatchSetUp, ACardTurnedUpWhereItLiesOutOfSightStaysOutOfSight) {
    SetUpMatch();
    BeginTurn();
    PutInHand(300, 0, HIM);
    PutInHand(301, 0, HIM);
    Wait(1);
    // Both cards leave the hand with their faces unknown, and the wait lets the moves end before
    // the faces arrive.
    TellAll({Line("#ZoneMove", GAME, 300, "hand", HIM, "graveyard", HIM),
             Line("#ZoneMove", GAME, 301, "hand", HIM, "deck", HIM)});
    Wait(4);
    // Shown again, the face would stay where the move left it, beside the board.
    for (const int locId : {300, 301}) {
        Tell("*createGameCard", locId, 26, HIM);
        EXPECT_EQ(Entity(locId).card->id, 26);
        EXPECT_FALSE(Entity(locId).isVisible()) << locId;
    }
}

TEST_F(MatchSetUp, AJudgeWatchesBothHandsWithoutMulliganZones) {
    SetUpMatch({.role = "JUDGE"});
    const FxManager& locFx = *Game().fxManager;
    EXPECT_EQ(Game().GetOpponentHand(), Game().player2HandZone);
    // Asking a judge's player for the mulligan zone gives the hand, so the effects below are
    // chosen as if the hand had been named.
    EXPECT_EQ(Game().me->GetZone(ZoneType::mulligan), Game().playerHandZone);
    EXPECT_EQ(MoveFx(Game().me, ZoneType::deck, ZoneType::mulligan), locFx.zoneMoveDeckHandFxTemplate);
    EXPECT_EQ(MoveFx(Game().me, ZoneType::hand, ZoneType::deck), locFx.zoneMoveMulliganDeckFxTemplate);
    EXPECT_EQ(MoveFx(Game().him, ZoneType::deck, ZoneType::mulligan), locFx.zoneMoveDeckHandObservedFxTemplate);
    EXPECT_EQ(MoveFx(Game().him, ZoneType::mulligan, ZoneType::deck), locFx.zoneMoveHandDeckOpponentFxTemplate);
}

TEST_F(MatchSetUp, LandsAreCountedAndACardBackFromTheBoardCanBePlayedAgain) {
    SetUpMatch();
    GameCard& locForest = PutOnBoard(200, 902, ME, CellId(3, 5));
    GameCard& locCreature = PutOnBoard(201, 1, ME, CellId(3, 5));
    EXPECT_EQ(Game().me->GetCurrency(Currency::green), 1);
    // The second removal finds the card already gone and must not count again: green goes from 1
    // to 0, not to -1.
    Game().me->GetZone(ZoneType::lands)->RemoveCard(&locForest);
    Game().me->GetZone(ZoneType::lands)->RemoveCard(&locForest);
    EXPECT_EQ(Game().me->GetCurrency(Currency::green), 0);

    BeginTurn();
    // A return to the hand, step by step: the token is switched off, the card leaves the creatures
    // zone, then it joins the hand.
    locCreature.SymbolicEntity()->SetActive(false);
    Game().me->GetZone(ZoneType::creatures)->RemoveCard(&locCreature);
    Game().GetHand()->AddCard(&locCreature);
    Wait(1);
    EXPECT_TRUE(locCreature.Layout()->GetIsInHand());
    Tell("~query", GAME, 201);
    On("press", 201);
    // Dragging the card 200 upwards from the press is enough to play it, and its id is the answer.
    Do("move 0,-200");
    EXPECT_THAT(Replies(), ElementsAre("201"));
}

TEST_F(MatchSetUp, ARippleFadesRingByRingAndEverythingComesToRest) {
    SetUpMatch();
    GameCard& locLand = PutOnBoard(200, 901, ME, CellId(3, 2));
    const auto locHeight = [](int parRow) { return Entity<Location>(CellId(3, parRow)).Position().y(); };
    EXPECT_EQ(Game().boardManager->ComputeNeighbors(&Entity<Location>(CellId(0, 1))).size(), 3);

    // Seen from (3, 3), the land is one ring away, row 5 two and row 6 three. After 0.55 row 5 is
    // lifted while row 6 has not moved at all, hence the exact comparison.
    Game().boardManager->CentricWave(&Entity<Location>(CellId(3, 3)), 0.35F);
    Wait(0.55);
    EXPECT_TRUE(MoveAnimationLockHelper::IsLocked(&locLand));
    EXPECT_GT(locLand.Position().y(), 0);
    EXPECT_GT(locHeight(5), 0);
    EXPECT_EQ(locHeight(6), 0);

    // The second, stronger wave starts while the land is still locked by the first. The lock must
    // be released and the heights must return to 0 even though the two overlap.
    Game().boardManager->CentricWave(&Entity<Location>(CellId(3, 3)), 1);
    Wait(3);
    EXPECT_FALSE(MoveAnimationLockHelper::IsLocked(&locLand));
    for (int locRow = 0; locRow <= 6; ++locRow)
        EXPECT_NEAR(locHeight(locRow), 0, 1e-4);
    EXPECT_NEAR(locLand.Position().y(), 0, 1e-4);
}

TEST_F(MatchSetUp, ARootThatIsReplacedLeavesNothingButTheDisplaysButtons) {
    SetUpMatch();
    PutOnBoard(200, 901, ME, CellId(3, 5));
    // Ref needs its namespace here, since testing has a Ref of its own and both namespaces are
    // opened above.
    const Kestrom::Ref<GameEntity> locToken = PutOnBoard(201, 1, ME, CellId(3, 5)).SymbolicEntity();
    PutInHand(202, 2);
    Game().DestroyGame();
    // No frame passes before this check: the token, the player and the lookup by id must be empty
    // as soon as DestroyGame returns.
    EXPECT_FALSE(locToken || Game().me || Game().GetGameEntity(200));
    Frames(2);

    IngameSceneLayout::Get().DestroyQuorinGame();
    IngameSceneLayout::Get().InstantiateQuorinGame();
    Frames(2);
    // Entities of other kinds may still be found in the scene, but no card and no cell.
    for (GameEntity* locEntity : engine::GetComponentsInChildren<GameEntity>(&IngameSceneLayout::Get(), true))
        EXPECT_FALSE(qobject_cast<GameCard*>(locEntity) || qobject_cast<Location*>(locEntity));
    CreateBoard();
    // That makes 51. Anything carried over from the old root would raise the count.
    EXPECT_EQ(Game().GetGameEntities().size(), 37 + 7 + 7);
}

} // namespace
