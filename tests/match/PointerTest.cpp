/*
 * Tests how the pointer's clicks, drags, touches and hovers become answers to the server's
 * queries, and what the screen shows meanwhile. A query carries its source first and then the
 * answers allowed; input that names one of them is sent as a reply, and the query is then spent.
 * Begin lays out the same small match for each test, PickUp lifts a card, and AskWhereToMove sends
 * the usual second query. Replies and SentTo give only what came since they were last asked, so
 * the checks depend on their order.
 */
#include "app/ApplicationManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Stage.h"
#include "engine/world/World.h"
#include "match/entities/NaturalAbility.h"
#include "match/input/DragArrow.h"
#include "match/input/InputManager.h"
#include "match/zones/PickZone.h"
#include "match_view/cards/CardZoomComponent.h"
#include "match_view/fx/SoundFx.h"
#include "match_view/hud/hints/AttentionComponent.h"
#include "support/MatchTest.h"
#include "ui/GuiManager.h"

#include <QTest>

using namespace Kestrom;
using namespace testing;

namespace {

/// Maren's turn: she holds a creature and an event, and has a creature two cells from Tobin's.
class MatchPointer : public test::MatchTest {
protected:
    // The order matters, as some expected replies are written as numbers: CREATURE is 200, EVENT
    // 201, MINE 202, HIS 203 and HIS_CARD 204.
    enum { CREATURE = 200, EVENT, MINE, HIS, HIS_CARD };
    // As numbers these are HOME 134, LEFT 122, AHEAD 133 and FAR 154. AHEAD is the cell between
    // the two creatures.
    static constexpr int HOME = CellId(3, 4), LEFT = CellId(2, 2), AHEAD = CellId(3, 3), FAR = CellId(5, 4);

    // Sets up a whole match with fixed ids. Tests that loop over screens or roles call it again
    // for a fresh one; a change of screen has to come first.
    void Begin(const Seat& parSeat) {
        SetUpMatch(parSeat);
        PutInHand(CREATURE, 26);
        PutInHand(EVENT, 22);
        PutInHand(HIS_CARD, 0, HIM);
        PutOnBoard(MINE, 27, ME, HOME);
        PutOnBoard(HIS, 70, HIM, CellId(3, 2));
        BeginTurn();
    }
    void Begin() { Begin({}); }
    static DragArrow& Arrow() { return *InputManager::Get().dragArrow; }
    static bool IsZoomed(int parId) { return engine::GetComponent<CardZoomComponent>(&Entity(parId))->IsZoomed(); }

    // Lifts a card by 60 pixels, past the drag threshold, and checks that this alone sends it as
    // the answer. parId is listed besides the usual cards, so cards added by a test can be lifted
    // as well. The pointer is still held down afterwards, and the test has to send the next query
    // itself.
    void PickUp(int parId) {
        Tell("~query", GAME, CREATURE, EVENT, MINE, parId, END_TURN);
        On("press", parId);
        Do("move 0,-60");
        ASSERT_THAT(Replies(), ElementsAre(QString::number(parId)));
    }
    // Offers two plain cells and two strikes, each written as the cell to stand on and the target:
    // LEFT or AHEAD, then HIS. The strike from AHEAD is listed last, which decides the case where
    // no cell was crossed.
    void AskWhereToMove() { Tell("~query", MINE, CANCEL, AHEAD, LEFT, "122>203", "133>203"); }
};

// Clicks are tried before any query, on things not offered, and twice on the same answer.
TEST_F(MatchPointer, OnlyAnswersCanBeClickedAndOnlyOnce) {
    Begin();
    On("click", MINE);
    Tell("~query", GAME, MINE, CREATURE, END_TURN);
    // CREATURE is among the answers but lies in the hand, where a click does not choose it. The
    // casts give the list a single element type, since enumerators and cell ids are different
    // types.
    for (const int locId : {int(HIS), FAR, int(CANCEL), int(CREATURE)})
        On("click", locId);
    EXPECT_THAT(Replies(), IsEmpty());

    On("click", MINE);
    // The first click used the query up, so the second sends nothing until a new query comes.
    On("click", MINE);
    EXPECT_THAT(Replies(), ElementsAre("202"));
    AskWhereToMove();
    On("click", AHEAD);
    EXPECT_THAT(Replies(), ElementsAre("133"));
}

TEST_F(MatchPointer, ACardIsDraggedUpwardsOutOfTheHandAndOntoACell) {
    Begin();
    Tell("~query", GAME, CREATURE);
    On("press", CREATURE);
    // Moving 80 pixels sideways is more than the threshold, but only the way upwards takes a card
    // out of the hand.
    Do("move -80,0");
    Do("release");
    EXPECT_THAT(Replies(), IsEmpty());

    PickUp(CREATURE);
    // Upwards counts as positive.
    EXPECT_EQ(InputManager::Get().GetDraggedDistance(InputManager::DragDirection::VERTICAL), 60);
    EXPECT_EQ(InputManager::Get().GetDraggedDistance(InputManager::DragDirection::HORIZONTAL), 0);
    Tell("~query", CREATURE, CANCEL, FAR, HOME);
    On("move", FAR);
    // A plain cell needs the first part of the arrow only; the second belongs to a strike.
    EXPECT_TRUE(Arrow().firstPart->isVisible() && !Arrow().secondPart->isVisible());
    // Through the token that stands on that cell.
    On("move", MINE);
    Do("move 0,30");
    Do("release");
    // The creature standing on HOME is not an answer, so the drop counts for the cell, 134.
    EXPECT_THAT(Replies(), ElementsAre("134"));
    EXPECT_FALSE(Arrow().isVisible());
}

TEST_F(MatchPointer, AnActionIsDraggedFromItsButtonOntoACell) {
    Begin();
    Tell("~query", GAME, FOREST, GAIN);
    // Dragging away from the button already answers with the action itself; the cell is the answer
    // to the query after it.
    Do("press createForestButton");
    Do("move -40,-80");
    EXPECT_THAT(Replies(), ElementsAre(QString::number(FOREST)));
    Tell("~query", FOREST, CANCEL, AHEAD, FAR);
    On("move", FAR);
    EXPECT_TRUE(Arrow().isVisible());
    Do("release");
    EXPECT_THAT(Replies(), ElementsAre(QString::number(FAR)));
    EXPECT_FALSE(Arrow().isVisible());

    // Let go over the display, the drag chooses no cell under it.
    Tell("~query", GAME, FOREST, GAIN);
    Do("press createForestButton");
    Do("move -40,-80");
    Tell("~query", FOREST, CANCEL, AHEAD, FAR);
    Do("move createForestButton");
    Do("release");
    // FOREST is the only reply: neither a cell nor the cancel on offer was sent by the release.
    EXPECT_THAT(Replies(), ElementsAre(QString::number(FOREST)));
}

TEST_F(MatchPointer, ACardLeavesTheHandOnlyPastTheDragThresholdOfItsScreen) {
    // 30 pixels at 96 dpi; 137 at 440 dpi, of which a small screen takes a quarter.
    for (const auto& [locIsSmall, locThreshold] : {std::pair{false, 30}, {true, 34}}) {
        // 30 * 440 / 96 is 137.5, and a quarter of it is about 34. Moving exactly that far must
        // not lift the card, and one pixel more must, so the border itself is pinned: 31 pixels on
        // the desktop and 35 on the small screen.
        if (locIsSmall)
            UseSmallScreen();
        Begin();
        Tell("~query", GAME, CREATURE);
        On("press", CREATURE);
        Do(QString("move 0,-%1").arg(locThreshold));
        EXPECT_THAT(Replies(), IsEmpty());
        Do("move 0,-1");
        EXPECT_THAT(Replies(), ElementsAre(QString::number(CREATURE)));
        // Ends the drag, so that the next round does not start with a button still held.
        Do("release");
    }
}

// A bare target fits two strikes here, so something has to choose between them.
TEST_F(MatchPointer, ATargetIsReachedThroughTheCellLastCrossedOrElseTheLastListed) {
    Begin();
    PickUp(MINE);
    AskWhereToMove();
    // Crossing LEFT on the way selects "122>203", although the strike from AHEAD is listed last.
    On("move", LEFT);
    On("move", HIS);
    EXPECT_TRUE(Arrow().dockMarker->isVisible() && Arrow().secondPart->isVisible());
    Do("release");
    EXPECT_THAT(Replies(), ElementsAre("122>203"));

    // Neither cell is an answer by itself here.
    Tell("~query", MINE, CANCEL, "122>203", "133>203");
    // A click crosses no cell, so the pair listed last is taken.
    On("click", HIS);
    EXPECT_THAT(Replies(), ElementsAre("133>203"));
}

TEST_F(MatchPointer, ThePointerShowsWhatADropWouldDo) {
    Begin();
    // The name is read after the pointer has moved, so each check covers the change caused by that
    // move.
    const auto locCursorOver = [&](int parId) {
        On("move", parId);
        return engine::Stage::Get().CursorName();
    };
    Tell("~query", GAME, MINE, END_TURN);
    // Without a drag, an answer highlights the pointer and anything else leaves it normal.
    EXPECT_EQ(locCursorOver(MINE), "cursors/highlight");
    EXPECT_EQ(locCursorOver(FAR), "cursors/normal");
    PickUp(MINE);
    AskWhereToMove();
    // While a card is held, the pointer tells apart a drop that would answer from one that would
    // cancel. HIS counts as an answer because a pair ends on it.
    EXPECT_EQ(locCursorOver(AHEAD), "cursors/pressed");
    EXPECT_EQ(locCursorOver(HIS), "cursors/pressed");
    EXPECT_EQ(locCursorOver(FAR), "cursors/cancel");

    // Without a picture for a state, the pointer stays as it was.
    GuiManager::Get().cursorCancel.clear();
    // AHEAD comes first to change the pointer from cancel to pressed; that FAR then still shows
    // pressed proves that nothing was set.
    EXPECT_EQ(locCursorOver(AHEAD), "cursors/pressed");
    EXPECT_EQ(locCursorOver(FAR), "cursors/pressed");
    Do("release");
}

TEST_F(MatchPointer, WhileOnlyCellsAreAskedForAClickGoesThroughATokenToItsCell) {
    Begin();
    // Tells whether the token of a card can be hit by the pointer.
    const auto locIsReached = [](int parId) { return Entity<GameCard>(parId).SeparateToken()->IsColliderEnabled(); };
    Tell("~query", CREATURE, CANCEL, AHEAD, HOME);
    EXPECT_FALSE(locIsReached(MINE));
    EXPECT_FALSE(locIsReached(HIS));
    // Cells that are not answers are out of reach as well, and not only the tokens.
    EXPECT_FALSE(Entity<GameEntity>(FAR).IsColliderEnabled());
    // MINE stands on HOME, yet the click lands on the cell beneath it.
    On("click", HOME);
    EXPECT_THAT(Replies(), ElementsAre(QString::number(HOME)));

    // A creature among the answers is chosen by its token, so every token stays within reach.
    Tell("~query", CREATURE, CANCEL, AHEAD, HIS);
    EXPECT_TRUE(locIsReached(MINE) && locIsReached(HIS));
    EXPECT_TRUE(Entity<GameEntity>(FAR).IsColliderEnabled());
}

// CANCEL is 4. It is sent for a drop on a cell not offered and for a right click, even one on a
// cell that is an answer.
TEST_F(MatchPointer, AWrongDropOrARightClickCancelsWhereCancellingIsAllowed) {
    Begin();
    PickUp(MINE);
    AskWhereToMove();
    On("move", FAR);
    Do("release");
    EXPECT_THAT(Replies(), ElementsAre("4"));

    for (const int locId : {AHEAD, int(CANCEL)}) {
        AskWhereToMove();
        On("rightclick", locId);
        EXPECT_THAT(Replies(), ElementsAre("4"));
        EXPECT_FALSE(Arrow().isVisible());
    }

    // CANCEL is missing from this query, so wrong clicks and right clicks send nothing. They leave
    // the query open too, as the click on HIS is still answered. HIS is offered by itself here, so
    // the reply is 203 and not a pair.
    Tell("~query", MINE, AHEAD, HIS);
    On("click", FAR);
    On("rightclick", FAR);
    EXPECT_THAT(Replies(), IsEmpty());
    On("click", HIS);
    EXPECT_THAT(Replies(), ElementsAre("203"));
}

TEST_F(MatchPointer, ALongTouchCancelsAndItsReleaseIsNoTap) {
    Begin();
    // The caller owns the device that Qt creates, so it is kept in a unique_ptr.
    const std::unique_ptr<QPointingDevice> locScreen(QTest::createTouchDevice());
    // Presses at the entity, runs parMeanwhile with the finger still down, and lifts it at the
    // same point. Each touch is delivered when its temporary sequence ends with the statement; the
    // few frames then let the release be handled.
    const auto locTouch = [&](int parId, double parSeconds, const std::function<void()>& parMeanwhile) {
        const QPoint locPoint = engine::ScreenPointOf(&Entity<GameEntity>(parId)).toPoint();
        QTest::touchEvent(&engine::Stage::Get(), locScreen.get()).press(0, locPoint);
        Wait(parSeconds);
        parMeanwhile();
        QTest::touchEvent(&engine::Stage::Get(), locScreen.get()).release(0, locPoint);
        Frames(3);
    };
    AskWhereToMove();
    // After 0.7 seconds the touch has cancelled. The next query arrives before the finger lifts,
    // so a release wrongly read as a tap would answer it with 133.
    locTouch(AHEAD, 0.7, [&] { AskWhereToMove(); });
    EXPECT_THAT(Replies(), ElementsAre("4"));
    // That second query is still open, and a touch of 0.2 seconds is a tap that answers it.
    locTouch(AHEAD, 0.2, [] {});
    EXPECT_THAT(Replies(), ElementsAre("133"));
}

// The query for such a card offers the card itself as the answer, so what counts is whether it is
// let go outside the hand or back in it.
TEST_F(MatchPointer, ACardWithoutATargetIsCarriedOutToPlayItAndBackToKeepIt) {
    Begin();
    // The resting place is noted before the card is lifted, to compare with once it has been put
    // back.
    const QPointF locSlot = engine::ScreenPointOf(&Entity(EVENT));
    PickUp(EVENT);
    Tell("~query", EVENT, CANCEL, EVENT);
    Do("move 200,-400");
    // With no cell to aim at, the card itself follows the pointer instead of an arrow.
    EXPECT_LT(engine::ScreenPointOf(&Entity(EVENT)).y(), 600);
    EXPECT_FALSE(Arrow().isVisible());
    // The moves are relative and add up: 60 up, then (200, -400), then (-200, 440) leaves the
    // pointer 20 pixels above where it pressed, back over the hand.
    Do("move -200,440");
    Do("release");
    EXPECT_THAT(Replies(), ElementsAre("4"));
    Wait(0.5);
    EXPECT_LT((engine::ScreenPointOf(&Entity(EVENT)) - locSlot).manhattanLength(), 1);

    PickUp(EVENT);
    Tell("~query", EVENT, CANCEL, EVENT);
    Do("move 200,-400");
    Do("release");
    // Let go while out of the hand, the card is answered with its own id.
    EXPECT_THAT(Replies(), ElementsAre("201"));
}

TEST_F(MatchPointer, AnOptionIsPickedFromARowAndPassesItsCostOn) {
    Begin();
    // 210 is the id and 202 the record; the latter has nothing to do with the id of MINE.
    const GameCard& locCard = PutInHand(210, 202);
    Tell("*createAbilityOption", 211, 210, 0);
    Tell("*createAbilityOption", 212, 210, 1);
    Tell("~query", 210, CANCEL, 211, 212);
    // Cancelling must hide the options without using them up, as the same two are offered again
    // next.
    On("rightclick", CANCEL);
    EXPECT_THAT(Replies(), ElementsAre("4"));
    EXPECT_FALSE(Entity(211).isVisible());

    Tell("~query", 210, CANCEL, 211, 212);
    Wait(0.5);
    Shot("match-pick");
    On("click", 212);
    EXPECT_THAT(Replies(), ElementsAre("212"));
    // Choosing the option alters the card in the hand: its cost becomes 4 in all and its text
    // becomes that of the option.
    EXPECT_EQ(locCard.GetCosts()[Currency::quorin], 1 + 3);
    EXPECT_EQ(locCard.GetRawCardText(), "Deal 4 damage to the enemy orb.");
    EXPECT_THAT(Game().pickZone->Cards(), IsEmpty());
    // The card and its chosen option cost the same from then on.
    Tell("~costState", 210, 6, "quorin");
    EXPECT_EQ(Entity<GameCard>(212).GetCosts()[Currency::quorin], 6);
}

// Covers two brakes on answers: the lock, under which no click is taken, and hints, under which
// only the hinted answer is.
TEST_F(MatchPointer, HintsAndTheQueryLockHoldAnswersBack) {
    Begin();
    Game().doesLockPlayerQuery = true;
    Tell("~hintPossibleAnswers", AHEAD);
    Tell("~query", GAME, AHEAD, FAR);
    On("click", AHEAD);
    Game().doesLockPlayerQuery = false;
    // The query came in under the lock, so it has to be applied again once the lock is gone. The
    // click on FAR is then still refused, because the hint names AHEAD.
    Game().UpdateCurrentQuery();
    On("click", FAR);
    EXPECT_THAT(Replies(), IsEmpty());
    // New hints put out the arrows of the old, which no reply would ever put out.
    const auto locIsArrowShown = [](int parId) {
        // An entity without a hint arrow gives null, which counts as not shown.
        const HintArrow* locArrow = AttentionComponent::Of(Game().GetGameEntity(parId))->GetHintArrow();
        return locArrow && locArrow->isVisible();
    };
    ASSERT_TRUE(locIsArrowShown(AHEAD));
    Tell("~hintPossibleAnswers", FAR);
    EXPECT_FALSE(locIsArrowShown(AHEAD));
    // The hint had moved to FAR, so AHEAD is hinted again and the query applied again. After the
    // reply 133 the hint is spent, and FAR can be chosen in the next query.
    Tell("~hintPossibleAnswers", AHEAD);
    Game().UpdateCurrentQuery();
    On("click", AHEAD);
    Tell("~query", GAME, FAR);
    On("click", FAR);
    EXPECT_THAT(Replies(), ElementsAre("133", "154"));
}

// The source of the query makes the difference: the same card is ignored by a click when GAME asks
// and answered when MINE asks.
TEST_F(MatchPointer, ACardInTheHandIsChosenByAClickWhenSomethingIsAimedAtIt) {
    Begin();
    // A click alone on a card in the hand chooses nothing: it is played by carrying it out.
    Tell("~query", GAME, EVENT, END_TURN);
    On("click", EVENT);
    EXPECT_THAT(Replies(), IsEmpty());
    // Aimed at, it is a target like any other.
    Tell("~query", MINE, CANCEL, EVENT);
    On("click", EVENT);
    EXPECT_THAT(Replies(), ElementsAre(QString::number(EVENT)));
}

TEST_F(MatchPointer, ASpectatorSendsNothing) {
    Begin({.role = "JUDGE"});
    AskWhereToMove();
    On("click", AHEAD);
    On("rightclick", AHEAD);
    // The query is still taken in and marks its answers for the eye; only the sending is held
    // back.
    EXPECT_TRUE(Entity<Location>(AHEAD).isGameReplyEnabled);
    EXPECT_THAT(SentTo(game), IsEmpty());
}

// No press happens here: the query about a card in the hand is enough to start the loop, which is
// why a watcher hears it too.
TEST_F(MatchPointer, TheArrowLoopsWhileAHandCardIsHeldForThePlayerAndForAWatcher) {
    for (const char* locRole : {"NONE", "SPECTATOR"}) {
        SCOPED_TRACE(locRole);
        Begin({.role = locRole});
        Tell("~query", CREATURE, CANCEL, FAR, HOME);
        const engine::AudioSource* locLoop = engine::GetComponent<engine::AudioSource>(&Game());
        ASSERT_TRUE(locLoop);
        EXPECT_TRUE(locLoop->IsPlaying());
        // The next query ends it; the sound is kept for the next arrow of the match.
        Tell("~query", GAME, CREATURE, END_TURN);
        EXPECT_FALSE(locLoop->IsPlaying());
        Tell("~query", CREATURE, CANCEL, FAR, HOME);
        // Comparing the pointers shows that the same source is started again and no second one is
        // added.
        EXPECT_EQ(engine::GetComponent<engine::AudioSource>(&Game()), locLoop);
        EXPECT_TRUE(locLoop->IsPlaying());
    }
}

TEST_F(MatchPointer, PointingAtATokenOrAHandCardSoundsLikeAButton) {
    Begin();
    for (const int locId : {int(MINE), int(CREATURE), int(HIS_CARD)}) {
        SCOPED_TRACE(locId);
        // Pointing elsewhere for a frame first makes the next hover a new arrival.
        On("hover", FAR);
        Frames(1);
        On("hover", locId);
        const QList<SoundFx*> locSounds = engine::GetComponentsInChildren<SoundFx>(engine::World::Current(), true);
        EXPECT_TRUE(
            std::ranges::any_of(locSounds, [](const SoundFx* parFx) { return parFx->sound == "sounds/ui/hover"; }));
    }
}

TEST_F(MatchPointer, HoversAreRelayedInTheOwnTurnAndShownInTheOther) {
    Begin();
    On("hover", FAR);
    // Drops what was sent so far, so that the check below sees only the hover on MINE and the
    // leaving of it.
    SentTo(game);
    On("hover", MINE);
    On("hover", FAR);
    Tell("~he", HIS);
    EXPECT_THAT(SentTo(game), ElementsAre("he|id:202", "hd|id:202"));
    // In the player's own turn a hover reported for the other side has no effect.
    EXPECT_FALSE(Entity(HIS).isGameReplyEnabled);

    // In the rival's turn the direction is reversed: the player's hover is not sent, and the
    // rival's is shown on the board or as a zoom of the card in his hand.
    BeginTurn(HIM);
    On("hover", MINE);
    Tell("~he", HIS);
    EXPECT_TRUE(Entity(HIS).SymbolicEntity()->isGameReplyEnabled);
    Tell("~he", HIS_CARD);
    EXPECT_TRUE(IsZoomed(HIS_CARD) && !Entity(HIS).isGameReplyEnabled);
    Tell("~hd", HIS_CARD);
    EXPECT_FALSE(IsZoomed(HIS_CARD));
    EXPECT_THAT(SentTo(game), IsEmpty());
}

TEST_F(MatchPointer, InTestModeTheClientGivesARealAnswerByItself) {
    Begin();
    ApplicationManager::applicationManager->isInTestMode = true;
    // Each query is answered without any input. END_TURN, 5, is the answer only in the case that
    // offers nothing else.
    const std::pair<QString, QString> locCases[]{{Line("~query", MINE, "133>203", END_TURN), "133>203"},
                                                 {Line("~query", GAME, END_TURN), "5"},
                                                 {Line("~query", GAME, LAKE, FOREST, MINE, END_TURN), "8"}};
    for (const auto& [locQuery, locAnswer] : locCases) {
        Tell(locQuery);
        Wait(0.3);
        EXPECT_THAT(Replies(), ElementsAre(locAnswer));
    }
}

// Fills both hands and the board for pictures on each screen, and checks that aiming and zooming
// still work when the hand is full.
TEST_F(MatchPointer, TheBoardInBothArrangements) {
    for (const QString locName : {"desktop", "small"}) {
        if (locName == "small")
            UseSmallScreen();
        Begin();
        // Own and rival cards take turns, so the player's are 210, 212, 214, 216 and 218, and the
        // lands start at 220. The numbers 214 and 218 used below depend on this order.
        int locId = 210;
        for (const int locRecord : {48, 75, 95, 113, 6}) {
            PutInHand(locId++, locRecord);
            PutInHand(locId++, 0, HIM);
        }
        for (const auto& [locCell, locLand] : {std::pair{HOME, 902}, {AHEAD, 903}, {LEFT, 901}, {CellId(3, 5), 902}})
            PutOnBoard(locId++, locLand, ME, locCell);
        PutOnBoard(locId++, 904, HIM, CellId(3, 2));
        PutOnBoard(locId++, 905, HIM, CellId(3, 1));
        PickUp(MINE);
        AskWhereToMove();
        // Crossing LEFT before HIS decides for the strike from there, as the reply "122>203"
        // shows.
        On("move", LEFT);
        On("move", HIS);
        Wait(0.4);
        Shot("match-pair-" + locName);
        Do("release");
        EXPECT_THAT(Replies(), ElementsAre("122>203"));
        Wait(3);
        PickUp(214);
        Tell("~query", 214, CANCEL, LEFT, AHEAD);
        On("move", LEFT);
        Wait(0.6);
        Shot("match-aim-" + locName);
        Do("release");
        EXPECT_THAT(Replies(), ElementsAre("122"));
        On("hover", 218);
        Wait(0.6);
        EXPECT_TRUE(IsZoomed(218));
        Shot("match-zoom-" + locName);
    }
}

} // namespace
