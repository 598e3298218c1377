#include "engine/scene/Stage.h"
#include "match/zones/MulliganZone.h"
#include "match_view/hud/EventTextLayout.h"
#include "support/MatchTest.h"

using namespace Kestrom;
using namespace testing;

namespace {

class MatchMulligan : public test::MatchTest, public WithParamInterface<bool> {};
using MatchMulliganWatched = test::MatchTest;

TEST_P(MatchMulligan, CardsAreMarkedByClicksUntilTheChoiceIsConfirmed) {
    if (GetParam())
        UseSmallScreen();
    SetUpMatch();
    for (const int locId : {200, 201, 202})
        Put(locId, 25 + (locId - 200) * 24, ME, ZoneType::mulligan);
    Game().StartGame();
    Tell("~mulligan", 45, GetParam() ? "true" : "1");
    Wait(1.5);
    EXPECT_THAT(Texts(), Contains(GetParam() ? "You play second" : "You play first"));
    EXPECT_THAT(SentTo(game), ElementsAre("mulliganTimerSet"));
    // The banner is seen whole: neither the row of cards, its shade nor the player panels cover its words.
    const QQuickItem* locCanvas = engine::Stage::Get().Canvas();
    const QQuickItem* locBanner = Game().playerOrderEventText;
    const QQuickItem* locWords = drive::ItemOf(drive::FindTarget("text:" + Game().playerOrderEventText->dialogText));
    ASSERT_TRUE(locWords);
    for (const double locAcross : {0.02, 0.5, 0.98}) {
        const QPointF locPoint =
            locWords->mapToItem(locCanvas, {locWords->width() * locAcross, locWords->height() / 2});
        const QQuickItem* locSeen = test::TopItemAt(locCanvas, locPoint);
        EXPECT_TRUE(locSeen && locBanner->isAncestorOf(locSeen))
            << locAcross << " " << (locSeen ? locSeen->metaObject()->className() : "nothing");
    }

    for (const int locId : {200, 201, 200})
        On("click", locId);
    Tell("~mulliganDiscard|cardId:202");
    EXPECT_THAT(SentTo(game),
                ElementsAre("mulliganToggle|discard:1|cardId:200", "mulliganToggle|discard:1|cardId:201",
                            "mulliganToggle|discard:0|cardId:200", "mulliganToggle|discard:1|cardId:202"));
    Wait(0.3);
    EXPECT_EQ(Texts().count("Replace"), 2);
    Shot(GetParam() ? "match-mulligan-small" : "match-mulligan-desktop");

    Do("click QuorinGame.mulliganConfirmButton");
    On("click", 200);
    EXPECT_THAT(SentTo(game), ElementsAre("mulliganConfirm"));

    // A new card takes the slot of the one that left, without its mark.
    MulliganZone& locZone = *Game().playerMulliganZone;
    const engine::WorldNode* locSlot = locZone.GetDockTransform(&Entity(201));
    locZone.RemoveCard(&Entity(201));
    EXPECT_EQ(locZone.GetDockTransform(&Put(203, 1, ME, ZoneType::mulligan)), locSlot);
    EXPECT_EQ(Texts().count("Replace"), 1);

    Do("await QuorinGame.opponentStillMulliganEventText 3");
    Tell("~mulliganEnd");
    EXPECT_FALSE(IsShown("QuorinGame.opponentStillMulliganEventText") || Game().IsMulliganPhase());
}

TEST_F(MatchMulliganWatched, AWatcherIsToldWhichPlayerOpens) {
    SetUpMatch({.role = "SPECTATOR"});
    Game().StartGame();
    for (const auto& [locDoesLocalSideOpen, locBanner] :
         {std::pair{"1", "Maren plays first"}, {"0", "Tobin plays first"}}) {
        Tell("~mulligan", 45, locDoesLocalSideOpen);
        Wait(1.5);
        EXPECT_THAT(Texts(),
                    AllOf(Contains(locBanner), Not(Contains("You play first")), Not(Contains("You play second"))));
    }
    Shot("match-mulligan-watched");
}

INSTANTIATE_TEST_SUITE_P(, MatchMulligan, Bool(),
                         [](const auto& parInfo) { return parInfo.param ? "SmallScreen" : "Desktop"; });

} // namespace
