#include "match/IngameSceneLayout.h"
#include "match/QuorinGame.h"
#include "match_view/hud/EndGameLayout.h"
#include "support/MatchTest.h"
#include "ui/widgets/AccountLayout.h"

namespace {

using namespace Kestrom;

class ExperienceBar : public test::MatchTest {
protected:
    static QuorinGame& Game() { return engine::Require(IngameSceneLayout::GetQuorinGame(), "match"); }
    static AccountLayout& Emblem(bool parOfTheWin) {
        EndGameLayout& locPanel = engine::Require(Game().GetEndGameLayout(), "end panel");
        return engine::Require((parOfTheWin ? locPanel.playerWinEmblem : locPanel.playerLoseEmblem).data(), "badge");
    }
    static double Fill(bool parOfTheWin = true) { return Emblem(parOfTheWin).xpBar->property("value").toDouble(); }
    static QString Level(bool parOfTheWin = true) { return Emblem(parOfTheWin).level->Text(); }

    // Before the end of the match the message waits for it; after, it runs over the end panel.
    void EndWith(const QString& parLevels, bool parIsAfterTheEnd = false) {
        SetUpMatch();
        BeginTurn();
        if (parIsAfterTheEnd) {
            TellAll({Line("#GameOver"), Line("$victory", 501, "orb")});
            Do("await EndGameLayout 10");
        }
        Feed("$levelXpState|" + parLevels);
        Frames(2);
        EXPECT_TRUE(Emblem(true).IsOnSetLocked() && Emblem(false).IsOnSetLocked()) << "Frozen as soon as it came";
        if (!parIsAfterTheEnd)
            TellAll({Line("#GameOver"), Line("$victory", 501, "orb")});
    }
};

TEST_F(ExperienceBar, FillsLevelByLevelToTheNewExperience) {
    const struct {
        QString levels;
        double start;
        double end;
        QString level;
    } locCases[]{
        {"oldLevel:4|oldLevelXp:50|oldNextLevelXp:100|newLevel:4|newLevelXp:80|newNextLevelXp:100", 0.5, 0.8, "4"},
        {"oldLevel:4|oldLevelXp:50|oldNextLevelXp:100|newLevel:6|newLevelXp:30|newNextLevelXp:200", 0.5, 0.15, "6"},
        {"oldLevel:4|oldLevelXp:50|oldNextLevelXp:100|newLevel:5|newLevelXp:0|newNextLevelXp:200", 0.5, 0, "5"},
        {"oldLevel:9|oldLevelXp:10|oldNextLevelXp:40|newLevel:10|newLevelXp:5|newNextLevelXp:0", 0.25, 1, "10"},
        {"oldLevel:9|oldLevelXp:10|oldNextLevelXp:40|newLevel:10|newLevelXp:0|newNextLevelXp:0", 0.25, 0, "10"},
    };
    for (const auto& locCase : locCases) {
        SCOPED_TRACE(locCase.levels.toStdString());
        EndWith(locCase.levels);
        EXPECT_NEAR(Fill(), locCase.start, 0.01);
        EXPECT_NEAR(Fill(false), locCase.start, 0.01);
        Wait(8);
        EXPECT_NEAR(Fill(), locCase.end, 0.01);
        EXPECT_NEAR(Fill(false), locCase.end, 0.01);
        EXPECT_EQ(Level(), locCase.level);
        EXPECT_EQ(Level(false), locCase.level);
        EXPECT_FALSE(Game().levelUpObject->isVisible());
        Tell("$stopGame");
        Wait(2);
        TakeLog();
    }
}

TEST_F(ExperienceBar, ShowsTheFlourishForEachLevelAndTakesItsTimesFromTheMessage) {
    // Half the defaults: a whole bar in 1 s, and 0.5 s for each level.
    EndWith("fillDuration:1|levelUpAnimationDuration:0.5|oldLevel:4|oldLevelXp:50|oldNextLevelXp:100|newLevel:6|"
            "newLevelXp:30|newNextLevelXp:200",
            true);
    Until([this] { return Level() == "5"; }, 10);
    EXPECT_TRUE(engine::IsActiveSelf(Game().levelUpObject));
    EXPECT_NEAR(Fill(), 1, 0.01);
    Wait(0.2);
    Shot("level-up");
    Wait(0.4);
    EXPECT_FALSE(engine::IsActiveSelf(Game().levelUpObject));
    EXPECT_LT(Fill(), 0.3) << "The next level starts empty";
    Wait(0.6);
    EXPECT_EQ(Level(), "5") << "A whole bar takes the message's second";
    Wait(0.4);
    EXPECT_EQ(Level(), "6");
    // Its flourish, then a final fill that lasts in proportion to the fill.
    Wait(0.8);
    EXPECT_NEAR(Fill(), 0.15, 0.01);
    EXPECT_FALSE(engine::IsActiveSelf(Game().levelUpObject));
    Shot("experience");
    TakeLog();
}

TEST_F(ExperienceBar, EachLevelOfSeveralTakesItsWholeTime) {
    // Four levels at the default times: each whole bar 2 s and each flourish 1.5 s, however many levels come.
    EndWith("oldLevel:4|oldLevelXp:50|oldNextLevelXp:100|newLevel:8|newLevelXp:30|newNextLevelXp:200", true);
    // Counted from the first level-up, a whole second after the start.
    Until([this] { return Level() == "5"; }, 2);
    const struct {
        double at;
        QString level;
    } locMoments[]{{3.4, "5"}, {3.6, "6"}, {6.9, "6"}, {7.1, "7"}, {10.4, "7"}, {10.6, "8"}};
    double locNow = 0;
    for (const auto& locMoment : locMoments) {
        Wait(locMoment.at - locNow);
        locNow = locMoment.at;
        EXPECT_EQ(Level(), locMoment.level) << locMoment.at << " s after the first level";
    }
    // The last flourish, then the final fill of 0.3 s.
    Wait(12.4 - locNow);
    EXPECT_NEAR(Fill(), 0.15, 0.01);
    TakeLog();
}

TEST_F(ExperienceBar, ADamagedLineEndsInBoundedTimeWithItsLastLevels) {
    // The scheduler waits for the whole animation: whatever its times, each step lasts five seconds at most, and it
    // shows ten levels at most.
    const struct {
        QString levels;
        QString level;
        double end;
    } locCases[]{
        // A flourish of centuries; a bar with no step is empty.
        {"levelUpAnimationDuration:28435050484237146|oldLevel:4|oldLevelXp:5|oldNextLevelXp:0|newLevel:5|newLevelXp:1|"
         "newNextLevelXp:2",
         "5", 0.5},
        // Endless steps for each of the last ten levels of many.
        {"levelUpAnimationDuration:290615288477782853|fillDuration:99999999999999999999999|oldLevel:-214029857|"
         "newLevel:0",
         "0", 0},
    };
    for (const auto& locCase : locCases) {
        SCOPED_TRACE(locCase.levels.toStdString());
        EndWith(locCase.levels, true);
        EXPECT_NEAR(Fill(), 0, 0.01);
        Until(
            [&] {
                return Level() == locCase.level && !engine::IsActiveSelf(Game().levelUpObject) &&
                       std::abs(Fill() - locCase.end) < 0.01;
            },
            110);
        EXPECT_TRUE(TakeLog().join('\n').contains("s is cut to 5 s"));
        Tell("$stopGame");
        Wait(2);
    }

    // Billions of levels gained show their last ten; a bar that is more than full is full.
    EndWith("fillDuration:0.1|levelUpAnimationDuration:0.1|oldLevel:-1|oldLevelXp:9|oldNextLevelXp:3|"
            "newLevel:2147483647|newLevelXp:0|newNextLevelXp:5",
            true);
    EXPECT_NEAR(Fill(), 1, 0.01);
    Until([this] { return Level() == "2147483647" && !engine::IsActiveSelf(Game().levelUpObject); }, 10);
    EXPECT_TRUE(TakeLog().join('\n').contains("Of 2147483648 levels gained the last 10 are shown"));
}

} // namespace
