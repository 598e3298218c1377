/*
 * Feeds league and match lines to a running client and reads back which league a rank falls in,
 * what the rank medal shows and which ranked mode both players are in. The ladder has to be sent
 * before a rank is looked up, because the leagues come from those lines. A change to the account
 * is followed by a SetData call before the medal is read again. Medal checks compare image, text
 * and a string made of the star row.
 */
#include "app/screens/GameStateManager.h"
#include "data/localisation/Localise.h"
#include "data/records/Account.h"
#include "modes/ranked/MedalLayout.h"
#include "support/ScreenTest.h"
#include "ui/widgets/AnimatedToggleLayout.h"

namespace {

using namespace Kestrom;
using testing::Contains;

struct Ranked : test::ScreenTest {
    void SendLadder() {
        // Each number is the highest rank of its league, so 1 to 5 belong to index 1 and 6 to 10
        // to index 2. Rank 0 has a league of its own, without stars. One arg call fills both %1
        // marks: 5 gives name:L5 and maxRank:5.
        for (const int locMaxRank : {0, 5, 10, 15, 20, 25})
            Feed(QString("$setRankValues|name:L%1|stars:%2|maxRank:%1").arg(locMaxRank).arg(locMaxRank ? 3 : 0));
    }
    static int LeagueOf(int parRank) {
        const RankInfo* locLeague = GameStateManager::Get().GetInfoFromRank(parRank);
        return locLeague ? locLeague->leagueIndex : -1;
    }
};

TEST_F(Ranked, RanksFallInTheFirstLeagueThatHoldsThemAndASecondLadderOnlyAppends) {
    StartAtHome();
    SendLadder();
    // The pairs sit on the edges: 5 is the last rank of league 1, 6 the first of league 2, and 26
    // lies above the last bound, where the lookup gives null and LeagueOf -1.
    const std::pair<int, int> locCases[]{{0, 0}, {3, 1}, {5, 1}, {6, 2}, {20, 4}, {21, 5}, {26, -1}};
    for (const auto& [locRank, locLeague] : locCases)
        EXPECT_EQ(LeagueOf(locRank), locLeague) << locRank;
    // After this the list holds the leagues twice. Rank 21 must still give 5, the first match, and
    // not 11, its copy.
    SendLadder();
    EXPECT_EQ(LeagueOf(21), 5);
    EXPECT_EQ(LeagueOf(26), -1);
}

/// The shown stars as "x" (filled) and "." (empty); "hidden" when the row is.
QString StarsOf(const MedalLayout& parMedal) {
    if (!engine::IsActiveSelf(parMedal.starDock))
        return "hidden";
    QString locRow;
    // Inactive stars add no character, so the string's length is the number of stars shown.
    for (const AnimatedToggleLayout* locStar : parMedal.GetStarLayouts())
        if (engine::IsActiveSelf(locStar))
            locRow += locStar->IsOn() ? 'x' : '.';
    return locRow;
}

TEST_F(Ranked, TheMedalShowsTheTopLeagueByPlaceAndOtherLeaguesByRankAndStars) {
    StartAtHome();
    SendLadder();
    auto& locMedal = *qobject_cast<MedalLayout*>(Create("import Quorin.Modes\nRankMedal {}"));
    const auto locShown = [&] {
        return std::tuple(QString(locMedal.medalImage), QString(locMedal.rankText), StarsOf(locMedal));
    };
    Set(You(), {{"constructedRank", "7"}, {"constructedStars", "2"}});
    locMedal.SetData(&You());
    EXPECT_EQ(locShown(), std::tuple(QString("ranks/league_2"), QString("7"), QString("xx.")));
    // Rank 0 takes its text from constructedGodRank, with a # in front, and its league was fed
    // with zero stars, so the row is hidden.
    Set(You(), {{"constructedRank", "0"}, {"constructedGodRank", "12"}});
    locMedal.SetData(&You());
    EXPECT_EQ(locShown(), std::tuple(QString("ranks/league_0"), QString("#12"), QString("hidden")));
    locMedal.SetCasualMedal();
    // Setting stars after the casual medal must not bring the row back.
    locMedal.SetStars(1, 3, false, {});
    EXPECT_EQ(locShown(), std::tuple(QString("ranks/casual"), QString(), QString("hidden")));
    // The same stars come back, with the row of the new rank.
    Set(You(), {{"constructedRank", "3"}, {"constructedStars", "1"}});
    locMedal.SetData(&You());
    EXPECT_EQ(locShown(), std::tuple(QString("ranks/league_1"), QString("3"), QString("x..")));
    // A row that added layouts on each update would hold more than three by now.
    EXPECT_EQ(locMedal.GetStarLayouts().size(), 3);
}

TEST_F(Ranked, AnAnimatedMedalFillsTheStarsWonWithTheirReasonAndEmptiesThoseLost) {
    StartAtHome();
    auto& locMedal = *qobject_cast<MedalLayout*>(Create("import Quorin.Modes\nRankMedal {}"));
    locMedal.SetStars(1, 4, false, {});
    const auto locPlaying = [&](int parIndex) {
        const AnimatedToggleLayout& locStar = *locMedal.GetStarLayouts()[parIndex];
        // A star has one animator for each state, and the one of its present state is asked, so
        // this has to be called after SetStars.
        engine::Animator* locShown = locStar.IsOn() ? locStar.filledObjectAnimator : locStar.emptyObjectAnimator;
        return locShown->IsPlaying(locStar.IsOn() ? "Fill" : "Empty");
    };
    // From one star to three of four, indices 1 and 2 change and play. Index 0 was filled already
    // and index 3 stays empty, so both keep still.
    locMedal.SetStars(3, 4, true, "RANK_STAR_WIN_STREAK");
    EXPECT_EQ(StarsOf(locMedal), "xxx.");
    EXPECT_EQ(std::vector({locPlaying(0), locPlaying(1), locPlaying(2), locPlaying(3)}),
              std::vector({false, true, true, false}));
    EXPECT_EQ(QString(locMedal.reasonText), Localise("RANK_STAR_WIN_STREAK"));
    // Were the key to come back untranslated, the check above would pass with the bare key on
    // screen.
    EXPECT_NE(QString(locMedal.reasonText), "RANK_STAR_WIN_STREAK");
    Wait(1);
    locMedal.SetStars(1, 4, true, "RANK_STAR_DEFEAT");
    EXPECT_EQ(StarsOf(locMedal), "x...");
    EXPECT_EQ(std::vector({locPlaying(0), locPlaying(1), locPlaying(2), locPlaying(3)}),
              std::vector({false, true, true, false}));
    // No star was won, so the last reason stays.
    EXPECT_EQ(QString(locMedal.reasonText), Localise("RANK_STAR_WIN_STREAK"));
}

TEST_F(Ranked, EachMatchSaysWhoPlaysItRankedAndABadLineChangesNeither) {
    StartAtHome();
    Feed("$setRankedMode|me:COMPETITIVE|him:");
    GameStateManager& locStates = GameStateManager::Get();
    const auto locModes = [&] { return std::pair(locStates.myRankedMode, locStates.hisRankedMode); };
    EXPECT_EQ(locModes(), std::pair(RankedMode::COMPETITIVE, RankedMode::NONE));
    // The first line lacks him and the second gives it an unknown mode. Both carry a valid CASUAL
    // for me, so a handler that stored one field before checking the other would be caught. An
    // empty him, as fed above, is valid and means NONE.
    Feed("$setRankedMode|me:CASUAL");
    Feed("$setRankedMode|me:CASUAL|him:SOMETIMES");
    EXPECT_EQ(locModes(), std::pair(RankedMode::COMPETITIVE, RankedMode::NONE));
    EXPECT_EQ(TakeLog().size(), 2);
}

} // namespace
