/*
 * Plays ranked matches to an early surrender and watches the rank display replay the change. Each
 * test writes the starting rank into the server's account before signing in, lets one side give
 * up, reads the display first with the old rank and then with the new one, and at last compares
 * the stored fields. The waits follow the display's animation, so a change to its timing means
 * adjusting them together.
 */
#include "match_view/hud/IngameLayout.h"
#include "modes/ranked/MedalLayout.h"
#include "modes/ranked/RankStateController.h"
#include "standin/game/GameArea.h"
#include "support/JourneyTest.h"
#include "ui/widgets/AnimatedToggleLayout.h"

namespace {

using testing::IsEmpty;

/// A ranked match against the simple opponent, and the change of rank that its end replays.
class RankedJourney : public test::JourneyTest, public testing::WithParamInterface<bool> {
protected:
    // Signing in is left to StartRankedMatch, because the account's rank has to be set first.
    void SetUp() override {
        if (GetParam())
            UseSmallScreen();
    }

    QString Suffix() const { return GetParam() ? "-small" : ""; }

    /// From the sign-in screen to the match's mulligan, in ranked mode.
    void StartRankedMatch(int parRank, int parStars) {
        AccountOf("Maren").fields["constructedRank"] = QString::number(parRank);
        AccountOf("Maren").fields["constructedStars"] = QString::number(parStars);
        SignIn();
        StartMatch("rankedMode");
        // Confirms the mulligan without waiting for play to begin; tests that need that wait until
        // the button is gone.
        Do("click text:Confirm");
    }

    // Returns as soon as the display is there, so the waits that follow in a test count from its
    // appearance.
    Kestrom::RankStateController& AwaitDisplay() {
        Do("await RankStateController 60");
        return Find<Kestrom::RankStateController>();
    }

    /// The winner's coins are shown on the reward screen on the way back.
    void TakeTheCoinsBackToTheDecks() {
        Do("await coinReward 30");
        Wait(1.5);
        Do("click rewardNextButton");
        AwaitState("DeckSelectionState");
    }

    // Draws the stars as text in the order of the layouts, x for lit and a dot for unlit: one lit
    // star of three gives "x..".
    static QString Row(const Kestrom::RankStateController& parDisplay) {
        QString locRow;
        for (const Kestrom::AnimatedToggleLayout* locStar : parDisplay.GetStarLayouts())
            locRow += locStar->IsOn() ? 'x' : '.';
        return locRow;
    }
};

TEST_P(RankedJourney, AWinFillsTheLastStarOfTheLeagueAndTheMedalEvolves) {
    // A lower number is a higher rank: from 21 with three stars, the win leads to 20.
    StartRankedMatch(21, 3);
    Do("gone text:Confirm 60");
    Wait(2);
    // The simple opponent gives up.
    standin::Match& locMatch = *server.Get<standin::GameArea>().MatchOf(AccountOf("Maren").id);
    // Side 1 is the opponent, so Maren wins.
    locMatch.Concede(1, "surrender");
    auto& locDisplay = AwaitDisplay();
    EXPECT_FALSE(IsShown("INGAME_VICTORY")) << "The win banner makes room";
    // Early enough to catch the old rank and its full row before the replay changes them.
    Wait(0.6);
    EXPECT_EQ(locDisplay.rankText->Text(), "21");
    EXPECT_EQ(Row(locDisplay), "xxx");
    Shot("journey-rank-before" + Suffix());
    // The full row, a fresh row of the new league, and the medal's evolution.
    Wait(2.4);
    // About 3 seconds in, the row is already the new league's empty one; the new number is checked
    // only once the league's text has appeared.
    EXPECT_EQ(Row(locDisplay), "...");
    Shot("journey-rank-evolution" + Suffix());
    Wait(2);
    Do("await text:\"New league!\"");
    EXPECT_EQ(locDisplay.rankText->Text(), "20");
    Wait(0.5);
    Shot("journey-rank-league-up" + Suffix());
    TakeTheCoinsBackToTheDecks();
    EXPECT_EQ(AccountOf("Maren").fields.value("constructedRank"), "20");
    EXPECT_THAT(TakeLog(), IsEmpty());
}

TEST_P(RankedJourney, ALossEmptiesAStar) {
    // One star is the least that a loss can take away, and the rank itself must stay at 19.
    StartRankedMatch(19, 1);
    Do("click TopBarLayout.reducedSettingsButton");
    Do("click SettingsLayout.surrenderButton");
    Do("click text:Yes");
    auto& locDisplay = AwaitDisplay();
    // Two looks at the same row: at 0.5 seconds the star is still lit, at 1.2 seconds it is out.
    Wait(0.5);
    EXPECT_EQ(locDisplay.rankText->Text(), "19");
    EXPECT_EQ(Row(locDisplay), "x..");
    Wait(0.7);
    EXPECT_EQ(Row(locDisplay), "...");
    Shot("journey-rank-star-lost" + Suffix());

    // No coins to take after a loss, so the display leads straight back to the decks.
    AwaitState("DeckSelectionState");
    EXPECT_EQ(AccountOf("Maren").fields.value("constructedStars"), "0");
    EXPECT_THAT(TakeLog(), IsEmpty());
}

TEST_P(RankedJourney, InTheTopLeagueAWinMovesUpAPlaceAgainstTheOpponentJustBelow) {
    // Set before StartRankedMatch, which signs in. Together with rank 0 it makes the medals show a
    // place in place of a rank.
    AccountOf("Maren").fields["constructedGodRank"] = "12";
    StartRankedMatch(0, 0);
    const auto& locHud = Find<Kestrom::IngameLayout>();
    EXPECT_EQ(QString(locHud.playerMedalLayout->rankText), "#12");
    // The opponent is placed one below the player: 12 + 1 = 13.
    EXPECT_EQ(QString(locHud.opponentMedalLayout->rankText), "#13");
    Do("gone text:Confirm 60");
    Wait(2);
    Shot("journey-rank-top-league" + Suffix());
    server.Get<standin::GameArea>().MatchOf(AccountOf("Maren").id)->Concede(1, "surrender");
    auto& locDisplay = AwaitDisplay();
    Wait(0.6);
    EXPECT_EQ(locDisplay.rankText->Text(), "#12");
    Do("await text:\"Rank up!\" 10");
    // Places count downwards too, so a win turns #12 into #11, and the server must store the same
    // place.
    EXPECT_EQ(locDisplay.rankText->Text(), "#11");
    Wait(0.5);
    Shot("journey-rank-top-league-up" + Suffix());
    TakeTheCoinsBackToTheDecks();
    EXPECT_EQ(AccountOf("Maren").fields.value("constructedGodRank"), "11");
    EXPECT_THAT(TakeLog(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Arrangements, RankedJourney, testing::Bool(),
                         [](const auto& parInfo) { return parInfo.param ? "SmallScreen" : "Desktop"; });

} // namespace
