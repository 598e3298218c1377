/*
 * Plays whole matches and short stretches of them against the client by feeding it the lines a
 * server would send, then checks what the client shows, logs and sends back. A test tells lines,
 * lets time run with waits, clicks or hovers by target name, and reads texts, replies, commands
 * and the state of entities. Reading what was sent also takes it away, so a check sees just what
 * came since the read before it. MatchFlow repeats its tests for several screen arrangements,
 * while MatchLines starts from a small board with one hand card and one token. The order of lines
 * and waits matters throughout, because some lines hold back those queued behind them.
 */
#include "app/screens/GameStateManager.h"
#include "app/screens/states/AccountStates.h"
#include "app/screens/states/PlayStates.h"
#include "collection/blueprints/Blueprint.h"
#include "engine/text/Label.h"
#include "engine/tween/Animator.h"
#include "match/IngameSceneLayout.h"
#include "match/entities/TokenComponent.h"
#include "match/zones/HandZone.h"
#include "match/zones/Zone.h"
#include "match_view/cards/CardZoomComponent.h"
#include "match_view/cards/IngameCardLayout.h"
#include "match_view/cards/PowerLifeComponent.h"
#include "match_view/cards/TokenHoverZoom.h"
#include "match_view/hud/EndGameLayout.h"
#include "match_view/hud/GameInfoGuiLayout.h"
#include "match_view/hud/IngameLayout.h"
#include "match_view/hud/history/HistoryLogLayout.h"
#include "support/MatchTest.h"

using namespace Kestrom;
using namespace testing;

namespace {

using test::Arrangement;

using UiState = IngameLayout::UiAbilityState;

using test::HasText;

/// A whole match against a scripted server: the board, the mulligan, turns with their clicks, and the end.
class MatchFlow : public test::MatchTest, public WithParamInterface<Arrangement> {
protected:
    static IngameLayout& Hud() { return *IngameSceneLayout::Get().GetIngameGui(); }
    // The density picks the button set, not the window size: "quorinGain" becomes
    // "quorinGainButtonSmall" at 440 dpi and "quorinGainButton" at 96, even on the 3840 by 2160
    // screen.
    QString Button(const QString& parName) const { return parName + (GetParam().dpi > 300 ? "ButtonSmall" : "Button"); }
    /// What the client sent, without the relays of its hovers.
    QStringList Commands() {
        QStringList locCommands = SentTo(game);
        // The tests compare the whole list with ElementsAre, so one hover relay from the pointer
        // passing over a card would fail them.
        locCommands.removeIf(
            [](const QString& parCommand) { return parCommand.startsWith("he|") || parCommand.startsWith("hd|"); });
        return locCommands;
    }
    // The arrangement's name goes into the shot's name, so that the runs don't share one: "board"
    // gives "match-board-720p" and "match-board-small".
    QString Name(const QString& parPicture) const { return QString("match-%1-%2").arg(parPicture, GetParam().name); }

    // The arrangement is set before the scene is entered, and the board exists before any line
    // refers to its cells. After the owner, the player state gives life 20, no quorin, an empty
    // hand at the fourth value and a deck of 30 at the fifth.
    void SetUpBoard() {
        Arrange(GetParam());
        EnterMatchScene();
        CreateBoard();
        TellAll({Line("~playerState", ME, 20, 0, 0, 0, 30), Line("~playerState", HIM, 20, 0, 0, 0, 30)});
        for (const auto& [locId, locRecord] : {std::pair{200, 26}, {201, 22}, {202, 27}})
            Tell("*createGameCard", locId, locRecord, ME, "CREATURE");
        // The opponent's cards are told with record 0 where the player's carry a real one.
        for (const int locId : {210, 211, 212})
            Tell("*createGameCard", locId, 0, HIM, "CREATURE");
        TellAll({Line("~cardState", MY_ORB, "orb", ME, 0, ME, CellId(3, 6), 20, 0, 0),
                 Line("~cardState", HIS_ORB, "orb", HIM, 0, HIM, CellId(3, 0), 20, 0, 0)});
    }
};

// One long run in which each stage starts from what the one before it left, so a changed wait or a
// dropped line early on shifts the checks that follow.
TEST_P(MatchFlow, FromTheMulliganThroughTurnsToTheEndPanel) {
    SetUpBoard();
    for (const int locId : {200, 201, 202})
        Tell("~cardState", locId, "mulligan", ME, 0);
    for (const int locId : {210, 211, 212})
        Tell("~cardState", locId, "mulligan", HIM, 0);
    Tell("$startGame");
    Wait(5.5);
    ASSERT_TRUE(Game().animate);
    EXPECT_TRUE(Hud().IsUiShowed());
    Tell("~mulligan", 21, 1);
    Wait(1.5);
    EXPECT_THAT(Commands(), ElementsAre("mulliganTimerSet"));
    EXPECT_EQ(Hud().GetUiAbilityState(), UiState::ALL_OFF);
    On("click", 201);
    Wait(0.3);
    Shot(Name("mulligan"));
    EXPECT_THAT(Texts(), Contains("0:18"));
    Do("click QuorinGame.mulliganConfirmButton");
    // The click on the card is sent at once as a toggle and the button adds the confirmation,
    // which is why both stand here in that order. The earlier timer command is missing because the
    // previous read took it.
    EXPECT_THAT(Commands(), ElementsAre("mulliganToggle|discard:1|cardId:201", "mulliganConfirm"));

    // Card 201 was marked for discard, yet it comes to the hand like the others because the lines
    // say so. The new player state agrees with them: 3 cards in hand and 27 in the deck make the
    // 30 from before.
    TellAll({Line("~mulliganEnd"), Line("~cardState", 200, "hand", ME, 0), Line("~cardState", 201, "hand", ME, 0),
             Line("~cardState", 202, "hand", ME, 0), Line("~cardState", 210, "hand", HIM, 0),
             Line("~cardState", 211, "hand", HIM, 0), Line("~playerState", ME, 20, 0, 0, 3, 27)});
    // No effect brings them, so the hand takes them in by itself.
    Wait(1);
    EXPECT_TRUE(Entity(200).Layout()->GetIsInHand() && Entity(202).Layout()->GetIsInHand());

    // The turn opens with a choice among the player actions.
    TellAll({Line("~newTurn", ME, 1), Line("~setTurnTimer", 61), Line("~syncTimebank", ME, 125, 1),
             Line("~query", GAME, PRAIRIE, LAKE, GAIN, DRAW)});
    Wait(1);
    EXPECT_THAT(Commands(), ElementsAre("turnTimerSet"));
    EXPECT_EQ(Hud().GetUiAbilityState(), UiState::PLAYER_TURN);
    EXPECT_THAT(Texts(), Contains("Choose an action")) << "Before the end of the turn comes an action";
    // Each action says what it does while the pointer, or a finger, rests on it.
    Do("hover " + Button("quorinGain"));
    EXPECT_THAT(Texts("TooltipLayout"), Contains("Gain quorin"));
    // The query offered prairie, lake, gain and draw but no forest, so this click must send
    // nothing. The lake was offered, and its click replies with that action's id.
    Do("click " + Button("createForest"));
    EXPECT_THAT(Replies(), IsEmpty());
    Do("click " + Button("createLake"));
    EXPECT_THAT(Replies(), ElementsAre(QString::number(LAKE)));

    // Then the cards, and the end of the turn.
    TellAll({Line("~playerState", ME, 20, 2, 0, 3, 27), Line("~query", GAME, 200, END_TURN)});
    Wait(2.5);
    EXPECT_EQ(Hud().GetUiAbilityState(), UiState::END_OF_TURN);
    EXPECT_EQ(Hud().playerGameInfoGuiLayout->quorinCountText, "2");
    // The bank was synced at 125 seconds, shown as minutes and seconds: 2 times 60 plus 5.
    EXPECT_EQ(Hud().playerGameInfoGuiLayout->timeBankText, "2:05");
    int locId = 300;
    // The nine entries get the ids 300 to 308. The records from 901 to 905 go down first, since
    // three of the later ones land on cells that these already hold, such as 27 on the cell that
    // took 902.
    for (const auto& [locCell, locRecord, locOwner] : {std::tuple{CellId(3, 5), 902, int(ME)},
                                                       {CellId(2, 4), 903, int(ME)},
                                                       {CellId(4, 4), 901, int(ME)},
                                                       {CellId(3, 1), 904, int(HIM)},
                                                       {CellId(2, 1), 905, int(HIM)},
                                                       {CellId(3, 5), 27, int(ME)},
                                                       {CellId(2, 4), 26, int(ME)},
                                                       {CellId(3, 2), 70, int(HIM)},
                                                       {CellId(3, 1), 27, int(HIM)}})
        PutOnBoard(locId++, locRecord, locOwner, locCell);
    for (const auto& [locLand, locCount] : {std::pair{Currency::green, 2}, {Currency::blue, 1}, {Currency::human, 1}})
        Entity<Player>(ME).SetCurrency(locLand, locCount);
    Entity<Player>(HIM).SetCurrency(Currency::red, 2);
    Tell("~syncTimebank", HIM, 80, 0);
    Wait(1);
    Shot(Name("board"));
    // An action has been taken this turn, so the reminder seen earlier must be gone.
    EXPECT_THAT(Texts(), Not(Contains("Choose an action")));
    // The last seconds are counted above the turn's vial, wherever the arrangement puts it.
    Wait(40);
    const QQuickItem* locCountdown = Hud().turnTimerText;
    const QQuickItem* locVial = Hud().playerTimerCanvasGroup;
    ASSERT_TRUE(locCountdown->isVisible());
    // The two items may have different parents, so both rectangles are mapped to the scene before
    // they are compared. By now the waits since the 61 second timer was set add up to 44.5
    // seconds.
    const QRectF locCountdownRect = locCountdown->mapRectToScene(locCountdown->boundingRect());
    const QRectF locVialRect = locVial->mapRectToScene(locVial->boundingRect());
    EXPECT_NEAR(locCountdownRect.center().x(), locVialRect.center().x(), 1);
    EXPECT_NEAR(locCountdownRect.bottom(), locVialRect.top(), 20);
    Shot(Name("countdown"));
    Do("click " + QString(GetParam().dpi > 300 ? "endTurnButtonSmall" : "endTurnButton"));
    EXPECT_THAT(Replies(), ElementsAre(QString::number(END_TURN)));
    EXPECT_EQ(Hud().GetUiAbilityState(), UiState::ALL_OFF);
    // Ending the turn must stop the bank at the click, without waiting for a line from the server.
    EXPECT_FALSE(Hud().playerGameInfoGuiLayout->timebankRunning);

    // The opponent's turn offers nothing, and the next one is announced.
    TellAll({Line("#Turn"), Line("~newTurn", HIM, 2), Line("~setTurnTimer", 61), Line("~query", GAME, 200, END_TURN)});
    Wait(2);
    EXPECT_THAT(Commands(), IsEmpty());
    EXPECT_EQ(Hud().GetUiAbilityState(), UiState::ALL_OFF);
    Shot(Name("rival-turn"));
    Tell("#Turn");
    Wait(0.5);
    EXPECT_THAT(Texts(), Contains("Your turn"));

    TellAll({Line("#GameOver"), Line("$victory", 501, "orb")});
    Wait(3);
    EXPECT_THAT(Texts(), IsSupersetOf({"Victory", "Maren", "Tobin"}));
    Shot(Name("end"));
    // Stopping the match leads to its root being destroyed. A QPointer turns null when that
    // happens, where a plain pointer would dangle.
    QPointer<QuorinGame> locGame = &Game();
    Tell("$stopGame");
    EXPECT_TRUE(locGame->hasGameEnded);
    EXPECT_THAT(
        locGame->GetGameEntities(),
        Each(Not(ResultOf([](GameEntity* parEntity) { return qobject_cast<GameCard*>(parEntity) != nullptr; }, true))));
    // Then the player goes back to the screen that the match came from, and the match root goes with the scene.
    Until([] { return GameStateManager::Get().IsCurrentState<DeckSelectionState>(); });
}

/// Single lines of the match's course, on a board set up without them.
class MatchLines : public test::MatchTest {
protected:
    // TOKEN follows CARD and so is 201. Tests that create further cards need ids other than these
    // two.
    enum { CARD = 200, TOKEN };
    static constexpr int WELL = CellId(0, 4);

    // The card must be in hand and the token on its cell before the turn begins. Tests that need
    // another phase change it afterwards.
    void Begin() {
        SetUpMatch();
        PutInHand(CARD, 26);
        PutOnBoard(TOKEN, 27, ME, CellId(3, 4));
        BeginTurn();
    }
    static IngameLayout& Hud() { return *IngameSceneLayout::Get().GetIngameGui(); }
    /// Whether a line queued behind the others has run: it sets the well's count.
    void QueueMark(int parCount) { Tell("~quorinState", WELL, parCount); }
    // Each mark in a test needs a count that the well doesn't have yet, otherwise this is true
    // before the queued line has run. That is why the turn test queues 1 and then 2.
    static bool HasMarkRun(int parCount) { return Entity<QuorinLocation>(WELL).GetQuorinCount() == parCount; }
};

TEST_F(MatchLines, AVictoryThatComesWithTheTeardownIsShownBeforeIt) {
    Begin();
    // The sleep keeps the queue busy while the other three lines arrive, so the teardown is
    // already waiting when the victory is handled.
    TellAll({Line("~sleep", 1), Line("#GameOver"), Line("$victory", 502, "orb"), Line("$stopGame", "isPractice:True")});
    Wait(2);
    EXPECT_THAT(Texts(), IsSupersetOf({"Defeat", "Tobin", "Maren"}));
    EXPECT_TRUE(IsShown("QuorinGame.loseBanner") && !IsShown("QuorinGame.winBanner"));
    Shot("match-defeat");
    // Two seconds in, the panel is up and the card still stands, which shows that the teardown is
    // being held back behind the panel. Two seconds later it has to be done.
    EXPECT_TRUE(Entity(CARD).IsActiveSelf());
    Wait(2);
    // The teardown took the card, or the player has already left with the whole match root.
    EXPECT_FALSE(IngameSceneLayout::GetQuorinGame() && Game().GetGameEntity(CARD));
}

TEST_F(MatchLines, LinesThatComeAfterTheTeardownAreDroppedAndThePlayerLeaves) {
    Begin();
    QPointer<QuorinGame> locGame = &Game();
    // No victory line comes in between, so no end panel delays the teardown: the next check finds
    // the match ended without any wait.
    TellAll({Line("#GameOver"), Line("$stopGame", "isPractice:True")});
    ASSERT_TRUE(locGame && locGame->hasGameEnded);
    // A query that a card may confirm, and the mulligan's start, both read what the teardown took.
    TellAll({Line("~query", CARD, CANCEL, CARD), Line("~mulligan", 30, 1), Line("~mulliganDiscard", CARD)});
    EXPECT_THAT(TakeLog(), Contains(HasText("mulligan zone")));
    // So does the side of a next match told on the same board, whose zones and players went with the teardown.
    TellAll({Line("*createPlayer", 901, 501, 0), Line("*createPlayer", 902, 502, 0), Line("~iam", 901),
             Line("*createGameCard", 903, 0, 901), Line("#ZoneMove", 1, 903, "deck", 901, "hand", 901)});
    EXPECT_THAT(TakeLog(), Contains("The match is over: its sides are not bound again"));
    Until([] { return GameStateManager::Get().IsCurrentState<DeckSelectionState>(); });
}

// The end panel has nothing to press: without the server's last line the player would stay behind it.
TEST_F(MatchLines, AnEndedMatchThatItsServerNeverStopsIsStoppedAfterAWhile) {
    Begin();
    TellAll({Line("#GameOver"), Line("$victory", 501, "orb")});
    // After 25 seconds without the server's stop line the match must still be there behind its
    // panel. Only later does the client end it by itself and log that it did.
    Wait(25);
    ASSERT_TRUE(IngameSceneLayout::GetQuorinGame()) << "The server gets its time to stop the match";
    EXPECT_TRUE(IsShown("EndGameLayout"));
    Until([] { return GameStateManager::Get().IsCurrentState<DeckSelectionState>(); }, 20);
    EXPECT_THAT(TakeLog(), Contains("The match has ended but its server has not stopped it: it is stopped here"));
}

TEST_F(MatchLines, ADoubleKnockOutShowsTheLossWithoutItsBanner) {
    Begin();
    // The winner's account decides the text, so 502 gives "Defeat" to the player, who is 501. The
    // reason in the second value decides whether the banner goes with it.
    TellAll({Line("#GameOver"), Line("$victory", 502, "doubleKO")});
    Wait(1);
    EXPECT_THAT(Texts(), Contains("Defeat"));
    EXPECT_FALSE(IsShown("QuorinGame.loseBanner"));
    // An unknown winner shows nothing, but still hides the display.
    TellAll({Line("$victory", 999, "orb")});
    Wait(2);
    TakeLog();
}

TEST_F(MatchLines, TheEndOfTheMatchLetsGoOfTheCardsThatThePointerHadZoomed) {
    Begin();
    On("hover", TOKEN);
    Wait(0.6);
    On("hover", CARD);
    Wait(0.6);
    // Keeping this pointer across the end of the match works because the game-over line leaves the
    // cards in place. Only the stop line takes them away.
    const auto* locHandZoom = engine::GetComponent<CardZoomComponent>(&Entity(CARD));
    ASSERT_TRUE(locHandZoom->IsZoomed());
    ASSERT_EQ(Game().tokenHoverZoom->GetCurrentGameCard(), &Entity(TOKEN));

    Tell("#GameOver");
    Wait(0.1);
    EXPECT_FALSE(locHandZoom->IsZoomed());
    EXPECT_EQ(Game().tokenHoverZoom->GetCurrentGameCard(), nullptr);
    TakeLog();
}

TEST_F(MatchLines, TheEndOfATurnAnnouncesTheNextOneOnlyWhenItIsThePlayers) {
    Begin();
    // Before the first turn no turn has ended, and the player-order banner tells who begins.
    Game().currentPlayerTurnGameId = 0;
    Tell("#Turn");
    Wait(1.2);
    EXPECT_THAT(Texts(), Not(Contains("Your turn")));
    Game().currentPlayerTurnGameId = ME;

    // After the player's own turn the next line follows soon, without a banner.
    Tell("#Turn");
    QueueMark(1);
    Wait(0.8);
    EXPECT_TRUE(HasMarkRun(1));
    EXPECT_THAT(Texts(), Not(Contains("Your turn")));

    // With the opponent as the current player the end of turn announces the player's, and the
    // banner holds the queue. The second mark is still waiting after 1.2 seconds and has run by
    // 2.7, while after the player's own turn 0.8 seconds were enough.
    TellAll({Line("~newTurn", HIM, 2), Line("#Turn")});
    QueueMark(2);
    Wait(1.2);
    EXPECT_THAT(Texts(), Contains("Your turn"));
    EXPECT_FALSE(HasMarkRun(2));
    Wait(1.5);
    EXPECT_TRUE(HasMarkRun(2));
}

TEST_F(MatchLines, AQueryOfTheOpponentsTurnWaitsForTheTurnToOpen) {
    Begin();
    TellAll({Line("~newTurn", HIM, 2), Line("~query", GAME, CARD, END_TURN)});
    EXPECT_FALSE(Entity(CARD).isGameReplyEnabled);
    TellAll({Line("~newTurn", ME, 3), Line("~query", GAME, CARD, END_TURN)});
    // The reply is enabled only once the opening of the turn has played, hence the wait.
    Wait(1);
    EXPECT_TRUE(Entity(CARD).isGameReplyEnabled);
    // A pause takes the replies away and its end gives them back without a new query. The flag is
    // fed as "True" here and as "false" below, so its case must not matter.
    Tell("$togglePause", "on:True", "userName:Tobin", "left:2");
    EXPECT_FALSE(Entity(CARD).isGameReplyEnabled);
    Tell("$togglePause", "on:false");
    EXPECT_TRUE(Entity(CARD).isGameReplyEnabled);
}

TEST_F(MatchLines, StateLinesSetWhatTheyNameAndLeaveTheRest) {
    Begin();
    const PowerLifeComponent& locStats = *engine::GetComponent<PowerLifeComponent>(&Entity(TOKEN));
    const int locPower = locStats.Power();
    // The state change names life 5 and no power, so the power read before must survive. The
    // player state reads as life 17, quorin 4, a value not checked here, hand 6 and deck 22.
    TellAll({Line("~cardStateChange", TOKEN, 5), Line("~charge", TOKEN, 2), Line("~hasTaunt", TOKEN, "true"),
             Line("~hasFlying", TOKEN, "False"), Line("~playerState", ME, 17, 4, 1, 6, 22),
             Line("~quorinState", WELL, 3)});
    EXPECT_EQ(locStats.Life(), 5);
    EXPECT_EQ(locStats.Power(), locPower);
    EXPECT_TRUE(Entity(TOKEN).abilities.value(AbilityType::CHARGE));
    EXPECT_TRUE(Entity(TOKEN).abilities.value(AbilityType::TAUNT));
    // The default of true makes this pass only if the line really stored a false. A missing entry
    // would read as true and fail.
    EXPECT_FALSE(Entity(TOKEN).abilities.value(AbilityType::FLYING, true));
    EXPECT_EQ(Entity<Player>(ME).life, 17);
    const GameInfoGuiLayout& locPanel = *Hud().playerGameInfoGuiLayout;
    EXPECT_THAT((QStringList{locPanel.quorinCountText, locPanel.deckSizeText, locPanel.handSizeText}),
                ElementsAre("4", "22", "6"));
    EXPECT_TRUE(HasMarkRun(3));

    // A card that rejoins the board stands on its cell at once while nothing animates.
    Game().animate = false;
    Tell("*createGameCard", 300, 27, HIM, "CREATURE");
    // The last three values set life 4 and, in the final place, power 2. Entity 301 was never
    // created, so its lines are expected in the log.
    TellAll({Line("~cardState", 300, "creatures", HIM, 0, HIM, CellId(3, 2), 4, 1, 2),
             Line("~cardState", 301, "hand", HIM, 0), Line("~charge", 301, 0),
             Line("~cardState", CARD, "hand", ME, 0, 7)});
    // The link runs both ways, from token to cell and from cell to its occupier, and both must be
    // set. No wait comes before these checks, so a token still sliding to its cell would fail the
    // distance check.
    EXPECT_EQ(Entity(300).Token()->location.data(), &Entity<Location>(CellId(3, 2)));
    EXPECT_EQ(Entity<Location>(CellId(3, 2)).occupierCard.data(), &Entity(300));
    EXPECT_LT(Entity(300).SymbolicEntity()->Position().distanceToPoint(Entity<Location>(CellId(3, 2)).Position()),
              0.01);
    EXPECT_EQ(engine::GetComponent<PowerLifeComponent>(&Entity(300))->Life(), 4);
    EXPECT_THAT(TakeLog(), IsSupersetOf({HasText("entity 301"), HasText("lacks a part")}));
}

TEST_F(MatchLines, ACardStateWhoseZoneOwnerIsNoPlayerStillAppliesTheRest) {
    Begin();
    Game().animate = false;
    // Owner 999 doesn't exist. Cell, life 5 and power 8 must still be applied, the owner stays as
    // it was, and the card remains in the player's hand.
    TellAll({Line("~cardState", TOKEN, "creatures", 999, 0, 999, CellId(3, 3), 5, 0, 8),
             Line("~cardState", CARD, "hand", 999, 0)});
    EXPECT_EQ(Entity(TOKEN).Token()->location.data(), &Entity<Location>(CellId(3, 3)));
    const PowerLifeComponent& locStats = *engine::GetComponent<PowerLifeComponent>(&Entity(TOKEN));
    EXPECT_EQ(locStats.Life(), 5);
    EXPECT_EQ(locStats.Power(), 8);
    EXPECT_EQ(Entity(TOKEN).owner.data(), &Entity<Player>(ME));
    EXPECT_TRUE(Game().GetHand()->Contains(&Entity(CARD)));
    EXPECT_THAT(TakeLog(), Each(HasText("is no player")));
}

TEST_F(MatchLines, ABlueprintThatTheMatchUnlockedIsShownOnTheRewardScreenBeforeThePlayerLeaves) {
    Begin();
    BlueprintManager& locBlueprints = BlueprintManager::Get();
    ASSERT_TRUE(locBlueprints.GetBlueprint("BLUEPRINT_09")->IsLocked());
    // The account's new level comes in while the match still runs, ahead of the victory and the
    // stop, so the unlock is known when the player is about to leave.
    Feed("$sset|id:501|t:ACCOUNT|dr:you|level:20");
    TellAll({Line("#GameOver"), Line("$victory", 501, "orb")});
    Wait(3);
    Tell("$stopGame");
    Do("await blueprintReward 30");
    EXPECT_TRUE(GameStateManager::Get().IsCurrentState<RewardState>());
    EXPECT_FALSE(IngameSceneLayout::GetQuorinGame()) << "The match went with its scene";
    EXPECT_FALSE(locBlueprints.GetBlueprint("BLUEPRINT_09")->IsLocked());
    Wait(1.5);
    Shot("match-blueprint-reward");
    EXPECT_FALSE(GameStateManager::Get().IsCurrentState<DeckSelectionState>()) << "Not before the reward is seen";
    Do("click rewardNextButton");
    Until([] { return GameStateManager::Get().IsCurrentState<DeckSelectionState>(); });
    TakeLog();
}

TEST_F(MatchLines, ASlowAnswerToAPlayerActionIsReported) {
    Begin();
    // The answer takes the frames of its round trip on top of the wait.
    for (const auto& [locSeconds, locIsReported] : {std::pair{0.05, false}, {0.5, true}}) {
        // The round before ended with a query for the card and the turn's end, so the action must
        // be offered again before it can be clicked.
        Tell("~query", GAME, GAIN, DRAW);
        Do("click quorinGainButton");
        Wait(locSeconds);
        Tell("~query", GAME, CARD, END_TURN);
        QStringList locReports = SentTo(game).filter("lagSpike|value:");
        ASSERT_EQ(locReports.size(), locIsReported ? 1 : 0) << locReports.join(' ').toStdString();
        if (locIsReported) {
            // The text after the colon is the delay in milliseconds: a wait of 500 plus the round
            // trip comes to about 600. The wait of 0.05 seconds stays below what gets reported.
            EXPECT_NEAR(locReports.first().section(':', 1).toInt(), 600, 60);
        }
    }
}

TEST_F(MatchLines, TheRivalsEmotesAreMutedAndUnmutedFromTheMenuBesideItsPanel) {
    Begin();
    Hud().ShowUi();
    Wait(3);
    Do("click muteEmotesButton");
    // The entry is found by its text, which changes with the state, so each click also checks that
    // the menu offers the opposite of what is set.
    Do("click \"text:Mute the rival's emotes\"");
    EXPECT_FALSE(Hud().AreEmotesEnabled());
    Do("click muteEmotesButton");
    Do("click \"text:Show the rival's emotes again\"");
    EXPECT_TRUE(Hud().AreEmotesEnabled());
}

TEST_F(MatchLines, TheOpponentsLostConnectionIsCountedDown) {
    Begin();
    Tell("~playerLostConnection", 502, 2);
    EXPECT_THAT(Texts(), Contains(HasText("Tobin has lost the connection. Waiting 2 s")));
    Wait(1);
    EXPECT_THAT(Texts(), Contains(HasText("Waiting 1 s")));
    // The count of 2 has run out after 3.1 seconds in all, and the notice goes by itself. In the
    // second case it goes at once on the reconnection, with 30 seconds still to run.
    Wait(2.1);
    EXPECT_FALSE(IsShown("IngameLayout.playerLostConnectionLayout"));
    Tell("~playerLostConnection", 502, 30);
    Tell("~playerReconnected");
    EXPECT_FALSE(IsShown("IngameLayout.playerLostConnectionLayout"));
}

TEST_F(MatchLines, TheTimeBankStartsAfterItsDelayUnlessTheTurnEnds) {
    Begin();
    Game().gameType = QuorinGame::GameType::PVP;
    GameInfoGuiLayout& locPanel = *Hud().playerGameInfoGuiLayout;
    Tell("~syncTimebank", ME, 125, 1);
    EXPECT_EQ(locPanel.timeBankText, "2:05");
    Wait(5.5);
    EXPECT_TRUE(locPanel.timebankRunning);
    Wait(1);
    // Of the 6.5 seconds waited only two have been taken, from 125 to 123, because the rest was
    // the delay before the bank starts.
    EXPECT_EQ(locPanel.timeBankText, "2:03");
    // The turn ends before the delay is over, so the pending start must be dropped: after 6
    // seconds the bank still shows all of its 40.
    TellAll({Line("~syncTimebank", ME, 40, 1), Line("#Turn")});
    Wait(6);
    EXPECT_FALSE(locPanel.timebankRunning);
    EXPECT_EQ(locPanel.timeBankText, "0:40");
}

TEST_F(MatchLines, ARetriedPuzzleGetsAFreshHiddenRootAndSaysItIsReady) {
    Begin();
    // Takes away what was sent so far, so that the ready message at the end can only come from the
    // new attempt.
    SentTo(game);
    // Kept just to compare addresses. The old match may be destroyed by then, so it must not be
    // read through.
    const QuorinGame* locOld = &Game();
    Tell("~history", "GAIN_QUORIN", ME);
    ASSERT_EQ(Hud().historyLogLayout->GetShownElements().size(), 1);
    Tell("#CleanPuzzle", "gameId:7000000002");
    Wait(1.5);
    ASSERT_NE(&Game(), locOld);
    // The old attempt's events are gone with its players.
    EXPECT_TRUE(Hud().historyLogLayout->GetShownElements().isEmpty());
    // This id is larger than a 32-bit integer can hold, so it also checks that the id isn't cut
    // short on its way.
    EXPECT_EQ(Game().worldGameId, 7000000002LL);
    EXPECT_FALSE(Game().IsActiveSelf() || Game().GetGameEntity(CARD));
    EXPECT_EQ(Hud().GetUiAbilityState(), UiState::ALL_OFF);
    ASSERT_TRUE(Game().GetCameraAnimator());
    EXPECT_FALSE(Game().GetCameraAnimator()->IsBehaviourEnabled());
    EXPECT_THAT(SentTo(game), Contains("playerReady|gameId:7000000002|accountId:501|s:0"));
}

TEST_P(MatchFlow, TheSmallScreensActionsLightUpOneAfterAnotherAndTakeClicksAtOnce) {
    // Only the arrangement at 440 dpi goes on from here.
    if (GetParam().dpi < 300)
        GTEST_SKIP() << "the wheel turns its actions in as one";
    SetUpBoard();
    BeginTurn();
    const auto locFaceShown = [](const char* parButton) {
        // A button without a face counts as unlit, so the checks don't read through a null
        // pointer.
        const QQuickItem* locFace = drive::ItemOf(drive::FindTarget(parButton))->property("face").value<QQuickItem*>();
        return locFace && locFace->isVisible();
    };
    // As each match begins: the actions are put away until the player's turn.
    Hud().ShowOpponentTurn();
    TellAll({Line("~newTurn", ME, 1), Line("~query", GAME, PRAIRIE, GAIN)});
    // The first face lights before the last, and the dark last button answers a click all the same.
    Until([&] { return locFaceShown("createPrairieButtonSmall"); }, 1);
    EXPECT_FALSE(locFaceShown("quorinGainButtonSmall"));
    // Clicked while its face is still dark: the reply must not depend on the lighting having
    // reached the last button.
    Do("click quorinGainButtonSmall");
    EXPECT_THAT(Replies(), ElementsAre(QString::number(GAIN)));
    Wait(0.5);
    EXPECT_TRUE(locFaceShown("quorinGainButtonSmall"));
}

TEST_P(MatchFlow, ALongNameIsElidedBeforeItsSideWordAndClearOfTheQuorinBadge) {
    SetUpBoard();
    Hud().ShowUi();
    Wait(3);
    const QString locLong = "Captain Iskra of the Farthest Shore";
    for (GameInfoGuiLayout* locPanel : {Hud().playerGameInfoGuiLayout, Hud().opponentGameInfoGuiLayout}) {
        const QList<engine::Label*> locLabels = locPanel->findChildren<engine::Label*>();
        const auto locFind = [&](const QString& parText) {
            // The labels are collected once per panel but searched anew after each change of name.
            // The search uses the full text, which ShownText still gives when the label draws it
            // elided.
            const auto locFound = std::ranges::find_if(
                locLabels, [&](const engine::Label* parLabel) { return parLabel->ShownText() == parText; });
            return locFound == locLabels.end() ? nullptr : *locFound;
        };
        // A name a little too long for its room is shown whole, a little smaller.
        locPanel->playerName = "Captain Iskra";
        Wait(0.1);
        const engine::Label* locFitted = locFind("Captain Iskra");
        ASSERT_TRUE(locFitted);
        EXPECT_FALSE(locFitted->property("truncated").toBool());

        locPanel->playerName = locLong;
        Wait(0.1);
        const engine::Label* locName = locFind(locLong);
        const engine::Label* locSide = locFind(locPanel == Hud().playerGameInfoGuiLayout ? "You" : "Rival");
        ASSERT_TRUE(locName && locSide);
        const auto locRect = [&](const QQuickItem* parItem) {
            // Both labels and the badge are brought into the panel's own coordinates, so their
            // edges can be compared whatever items they sit in.
            return parItem->mapRectToItem(locPanel, QRectF(0, 0, parItem->width(), parItem->height()));
        };
        const QRectF locSideRect = locRect(locSide);
        EXPECT_TRUE(locName->property("truncated").toBool());
        EXPECT_FALSE(locSide->property("truncated").toBool());
        // Right after the letters that are shown, with no more room than beside a short name.
        const double locLetters = locRect(locName).left() + locName->contentWidth();
        // The end of the drawn letters is measured, not the label's box, which can be wider. If
        // the letters end at 180, the side word may start from 180 to 192: any earlier overlaps,
        // any later leaves a gap.
        EXPECT_LE(locLetters, locSideRect.left());
        EXPECT_LE(locSideRect.left() - locLetters, 12);
        // The implicit width is the room the whole side word asks for, so the word must fit in
        // front of the badge uncut.
        EXPECT_LE(locSideRect.left() + locSide->implicitWidth(), locRect(locPanel->quorinPanel).left());
    }
    Shot(Name("long-names"));
}

// The two arrangements at 96 dpi use the ordinary buttons and the one at 440 the small ones, so
// both sets are covered.
INSTANTIATE_TEST_SUITE_P(, MatchFlow,
                         Values(Arrangement{"720p", {1280, 720}, 96}, Arrangement{"2160p", {3840, 2160}, 96},
                                Arrangement{"small", {1920, 1080}, 440}),
                         test::ArrangementName);

} // namespace
