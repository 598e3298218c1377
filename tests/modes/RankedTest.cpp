#include "core/screens/GameStateManager.h"
#include "data/records/Account.h"
#include "modes/ranked/MedalLayout.h"
#include "support/ScreenTest.h"

namespace {

using namespace Kestrom;
using testing::Contains;

struct Ranked : test::ScreenTest {
    void SendLadder() {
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
    const std::pair<int, int> locCases[]{{0, 0}, {3, 1}, {5, 1}, {6, 2}, {20, 4}, {21, 5}, {26, -1}};
    for (const auto& [locRank, locLeague] : locCases)
        EXPECT_EQ(LeagueOf(locRank), locLeague) << locRank;
    SendLadder();
    EXPECT_EQ(LeagueOf(21), 5);
    EXPECT_EQ(LeagueOf(26), -1);
}

TEST_F(Ranked, TheMedalShowsTheTopLeagueByPlaceAndOtherLeaguesByRankAndStars) {
    StartAtHome();
    SendLadder();
    auto& locMedal = *qobject_cast<MedalLayout*>(Create("import Quorin.Modes\nRankMedal {}"));
    const auto locShown = [&] {
        return std::tuple(QString(locMedal.medalSprite), QString(locMedal.rankText), int(locMedal.starCount),
                          int(locMedal.maxStarCount));
    };
    Set(You(), {{"constructedRank", "0"}, {"constructedGodRank", "12"}, {"constructedStars", "2"}});
    locMedal.SetData(&You());
    EXPECT_EQ(locShown(), std::tuple(QString("ranks/league_0"), QString("#12"), 2, 0));
    Set(You(), {{"constructedRank", "7"}});
    locMedal.SetData(&You());
    EXPECT_EQ(locShown(), std::tuple(QString("ranks/league_2"), QString("7"), 2, 3));
    locMedal.SetCasualMedal();
    locMedal.SetStars(1, 3, false, {});
    EXPECT_EQ(locShown(), std::tuple(QString("ranks/casual"), QString(), 2, 0));
}

TEST_F(Ranked, EachMatchSaysWhoPlaysItRankedAndABadLineChangesNeither) {
    StartAtHome();
    Feed("$setRankedMode|me:COMPETITIVE|him:");
    GameStateManager& locStates = GameStateManager::Get();
    const auto locModes = [&] { return std::pair(locStates.myRankedMode, locStates.hisRankedMode); };
    EXPECT_EQ(locModes(), std::pair(RankedMode::COMPETITIVE, RankedMode::NONE));
    Feed("$setRankedMode|me:CASUAL");
    Feed("$setRankedMode|me:CASUAL|him:SOMETIMES");
    EXPECT_EQ(locModes(), std::pair(RankedMode::COMPETITIVE, RankedMode::NONE));
    EXPECT_EQ(TakeLog().size(), 2);
}

} // namespace
