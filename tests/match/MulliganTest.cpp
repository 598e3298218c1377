/*
 * Tests the choice of opening cards: marking cards for replacement, confirming, being told who
 * plays first, and where the cards stand on the screen. Cards are put into the mulligan zone, a
 * "~mulligan" line opens the choice, clicks toggle marks that are sent to the game server, and
 * confirming closes it to further clicks. Several checks are geometric and compare rectangles
 * mapped to the canvas, so they wait for the layout to come to rest first.
 */
#include "engine/scene/Stage.h"
#include "engine/world/World.h"
#include "match/IngameSceneLayout.h"
#include "match/zones/MulliganZone.h"
#include "match_view/cards/IngameCardLayout.h"
#include "match_view/hud/EventTextLayout.h"
#include "match_view/hud/IngameLayout.h"
#include "support/MatchTest.h"

#include <QLineF>

using namespace Kestrom;
using namespace testing;

namespace {

// The parameter is true for the small screen. The aliases below make separate suites out of the
// same kind of fixture, because GoogleTest names and instantiates a suite by the name written in
// the test macro.
class MatchMulligan : public test::MatchTest, public WithParamInterface<bool> {};
using MatchMulliganBesideTheActions = MatchMulligan;
using MatchMulliganWatched = test::MatchTest;

// Follows one choice from the banner through marks and confirmation to the replacement cards. With
// the parameter true, the player is also the one who plays second, so both texts are covered.
TEST_P(MatchMulligan, CardsAreMarkedByClicksUntilTheChoiceIsConfirmed) {
    // The screen is chosen before SetUpMatch builds the match on it.
    if (GetParam())
        UseSmallScreen();
    SetUpMatch();
    // The ids 200, 201 and 202 get the records 25, 49 and 73, so the three cards differ.
    for (const int locId : {200, 201, 202})
        Put(locId, 25 + (locId - 200) * 24, ME, ZoneType::mulligan);
    // As in a Riridud match, whose puzzle of pieces is shown from the start.
    IngameLayout& locDisplay = *IngameSceneLayout::Get().GetIngameGui();
    locDisplay.InitialiseArenaPuzzle();
    Game().StartGame();
    // The last value means that the local side opens when it is "1". Here "true" is expected to
    // give "You play second", as "0" does for the other side in the watcher's test.
    Tell("~mulligan", 45, GetParam() ? "true" : "1");
    Wait(1.5);
    EXPECT_THAT(Texts(), Contains(GetParam() ? "You play second" : "You play first"));
    EXPECT_THAT(SentTo(game), ElementsAre("mulliganTimerSet"));
    // The banner is seen whole: neither the row of cards, its shade nor the player panels cover its words.
    const QQuickItem* locCanvas = engine::Stage::Get().Canvas();
    const QQuickItem* locBanner = Game().playerOrderEventText;
    // The label is found by the text it shows. Its width and position are used below, so the test
    // stops if it is not there.
    const QQuickItem* locWords = drive::ItemOf(drive::FindTarget("text:" + Game().playerOrderEventText->dialogText));
    ASSERT_TRUE(locWords);
    const QQuickItem* locPuzzle = locDisplay.GetArenaPuzzle();
    ASSERT_TRUE(locPuzzle && locPuzzle->isVisible());
    // The two items have different parents, so both rectangles are mapped to the canvas before
    // they are compared.
    EXPECT_FALSE(locPuzzle->mapRectToItem(locCanvas, locPuzzle->boundingRect())
                     .intersects(locBanner->mapRectToItem(locCanvas, locBanner->boundingRect())))
        << "The puzzle stands clear of the banner";
    // Samples the words near both ends and in the middle. The topmost item at each point must
    // belong to the banner; the ends are where something beside it would cover it first.
    for (const double locAcross : {0.02, 0.5, 0.98}) {
        const QPointF locPoint =
            locWords->mapToItem(locCanvas, {locWords->width() * locAcross, locWords->height() / 2});
        const QQuickItem* locSeen = test::TopItemAt(locCanvas, locPoint);
        EXPECT_TRUE(locSeen && locBanner->isAncestorOf(locSeen))
            << locAcross << " " << (locSeen ? locSeen->metaObject()->className() : "nothing");
    }

    // The second click on 200 takes its mark back, which is sent as discard:0.
    for (const int locId : {200, 201, 200})
        On("click", locId);
    // A discard named by the server marks the card as a click does and is sent as a toggle too.
    // That leaves 201 and 202 marked, hence two "Replace" labels.
    Tell("~mulliganDiscard|cardId:202");
    EXPECT_THAT(SentTo(game),
                ElementsAre("mulliganToggle|discard:1|cardId:200", "mulliganToggle|discard:1|cardId:201",
                            "mulliganToggle|discard:0|cardId:200", "mulliganToggle|discard:1|cardId:202"));
    Wait(0.3);
    EXPECT_EQ(Texts().count("Replace"), 2);
    Shot(GetParam() ? "match-mulligan-small" : "match-mulligan-desktop");

    // After the confirmation the click on 200 must send nothing, so the confirmation stands alone.
    Do("click QuorinGame.mulliganConfirmButton");
    On("click", 200);
    EXPECT_THAT(SentTo(game), ElementsAre("mulliganConfirm"));

    // New cards take the slots never used first, then those given back, oldest first; none keeps a mark.
    MulliganZone& locZone = *Game().playerMulliganZone;
    // Gives the index of the slot that holds a card, or -1 if its layout is not in the list.
    const auto locSlotOf = [&](int parId) {
        return locZone.mulliganElements.indexOf(locZone.GetMulliganElementLayout(&Entity(parId)));
    };
    // A card that takes the place of a discarded one stands beside the others, with no gap where that one was.
    locZone.RemoveCard(&Entity(201));
    Put(203, 1, ME, ZoneType::mulligan);
    Wait(0.5);
    // The order on the screen need not follow the ids, so the positions are sorted first. Equal
    // gaps, to within a pixel, show that the row closed up.
    QList<double> locAcross;
    for (const int locId : {200, 202, 203})
        locAcross.append(engine::ScreenPointOf(&Entity(locId)).x());
    std::ranges::sort(locAcross);
    EXPECT_NEAR(locAcross[2] - locAcross[1], locAcross[1] - locAcross[0], 1);
    locZone.RemoveCard(&Entity(200));
    for (const int locId : {204, 205, 206, 207})
        Put(locId, 1, ME, ZoneType::mulligan);
    // Slot 1 was given back by 201 and later slot 0 by 200. Cards 203, 204 and 205 take the unused
    // slots 3, 4 and 5; then 206 takes slot 1 and 207 slot 0.
    EXPECT_THAT((QList{locSlotOf(202), locSlotOf(203), locSlotOf(204), locSlotOf(205), locSlotOf(206), locSlotOf(207)}),
                ElementsAre(2, 3, 4, 5, 1, 0));
    // Only 202 still carries its mark. The one on 201 left with that card and does not appear on
    // 206, which now has its slot.
    EXPECT_EQ(Texts().count("Replace"), 1);

    // The notice must have appeared before the end is told, or its absence afterwards would prove
    // nothing.
    Do("await QuorinGame.opponentStillMulliganEventText 3");
    Tell("~mulliganEnd");
    EXPECT_FALSE(IsShown("QuorinGame.opponentStillMulliganEventText") || Game().IsMulliganPhase());
}

// The confirmation comes before the "~mulligan" line here. The line is still answered with
// mulliganTimerSet, but it must not bring up the banner.
TEST_F(MatchMulliganWatched, APlayerWhoConfirmedWhileTheCardsCameIsNotToldTheOrderOverTheBoard) {
    SetUpMatch();
    for (const int locId : {200, 201, 202})
        Put(locId, 25, ME, ZoneType::mulligan);
    Game().StartGame();
    Do("click QuorinGame.mulliganConfirmButton");
    Tell("~mulligan", 45, 1);
    Wait(1.5);
    EXPECT_FALSE(IsShown("QuorinGame.playerOrderEventText"));
    EXPECT_THAT(SentTo(game), ElementsAre("mulliganConfirm", "mulliganTimerSet"));
}

// A watcher has no side of their own, so the banner names the player who opens and must not speak
// of "you".
TEST_F(MatchMulliganWatched, AWatcherIsToldWhichPlayerOpens) {
    SetUpMatch({.role = "SPECTATOR"});
    Game().StartGame();
    // Both openings are told in the same match, so the second line also has to replace the text of
    // the first.
    for (const auto& [locDoesLocalSideOpen, locBanner] :
         {std::pair{"1", "Maren plays first"}, {"0", "Tobin plays first"}}) {
        Tell("~mulligan", 45, locDoesLocalSideOpen);
        Wait(1.5);
        EXPECT_THAT(Texts(),
                    AllOf(Contains(locBanner), Not(Contains("You play first")), Not(Contains("You play second"))));
    }
    Shot("match-mulligan-watched");
}

// The action wheel (the column on a small screen) stands on the right while the cards are chosen: none reaches into it.
TEST_P(MatchMulliganBesideTheActions, NoCardReachesIntoTheActionWheelOrColumn) {
    if (GetParam())
        UseSmallScreen();
    SetUpMatch();
    Game().StartGame();
    IngameSceneLayout::Get().GetIngameGui()->ShowUi();
    for (const int locId : {200, 201, 202})
        Put(locId, 25 + (locId - 200) * 24, ME, ZoneType::mulligan);
    Tell("~mulligan", 45, "1");
    Wait(3);
    const QQuickItem* locCanvas = engine::Stage::Get().Canvas();
    // The actions are drawn by a different item on each screen, and the test below depends on its
    // shape.
    const QQuickItem* locActions = drive::ItemOf(drive::FindTarget(GetParam() ? "ActionColumn" : "ActionWheel"));
    ASSERT_TRUE(locActions && locActions->isVisible());
    const QRectF locBar = locActions->mapRectToItem(locCanvas, locActions->boundingRect());
    // The column is a rectangle and must not overlap a card. The wheel is round, so the card's
    // point nearest to its centre must lie farther off than its radius. With a wheel 200 wide
    // centred on (1000, 500), a card over x 700 to 890 and y 400 to 600 has its nearest point at
    // (890, 500), 110 away, and is clear; a right edge at 905 leaves 95 and reaches in.
    const auto locIsClear = [&](const QRectF& parCard) {
        if (GetParam())
            return !locBar.intersects(parCard);
        const QPointF locCentre = locBar.center();
        const QPointF locNearest(std::clamp(locCentre.x(), parCard.left(), parCard.right()),
                                 std::clamp(locCentre.y(), parCard.top(), parCard.bottom()));
        return QLineF(locCentre, locNearest).length() > locBar.width() / 2;
    };
    // A fourth card joins for the second round, and all four are measured again, not just the new
    // one.
    for (const int locCount : {3, 4}) {
        if (locCount == 4) {
            Put(203, 97, ME, ZoneType::mulligan);
            Wait(0.5);
        }
        for (int locId = 200; locId < 200 + locCount; ++locId) {
            // The card's face is measured, as that is what would be seen lying over the actions.
            const QQuickItem* locFace = Entity(locId).Layout()->GetCardLayout()->Item();
            const QRectF locCard = locFace->mapRectToItem(locCanvas, locFace->boundingRect());
            EXPECT_TRUE(locIsClear(locCard))
                << locCount << " cards, card " << locId << " at " << locCard.x() << "," << locCard.y();
        }
    }
    Shot(GetParam() ? "match-mulligan-four-small" : "match-mulligan-four");
}

// Replaces GoogleTest's plain index in the test names by the screen that the parameter stands for.
const auto ARRANGEMENT_NAME = [](const auto& parInfo) { return parInfo.param ? "SmallScreen" : "Desktop"; };
INSTANTIATE_TEST_SUITE_P(, MatchMulligan, Bool(), ARRANGEMENT_NAME);
INSTANTIATE_TEST_SUITE_P(, MatchMulliganBesideTheActions, Bool(), ARRANGEMENT_NAME);

} // namespace
