#include "match_view/hud/EndGameLayout.h"
#include "standin/game/GameArea.h"
#include "support/JourneyTest.h"
#include "ui/widgets/AccountLayout.h"

namespace {

using testing::Contains;
using testing::IsEmpty;

/// The end of a won match that brings a new level: the bar fills, the rewards come one after another, the level's
/// card is picked, and the player is back where the match began.
class LevelUpJourney : public test::JourneyTest, public testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        if (GetParam())
            UseSmallScreen();
    }

    QString Suffix() const { return GetParam() ? "-small" : ""; }
};

TEST_P(LevelUpJourney, TheBarFillsTheRewardsFollowAndTheLevelsCardIsPicked) {
    // Ten experience short of level 13.
    AccountOf("Maren").fields["levelXp"] = "790";
    SignIn();
    StartMatch("casualMode");
    Do("click text:Confirm");
    Do("gone text:Confirm 60");
    Wait(2);
    server.Get<standin::GameArea>().MatchOf(AccountOf("Maren").id)->Concede(1, "surrender");

    Do("await EndGameLayout 30");
    const auto& locBadge = *Find<Kestrom::EndGameLayout>().playerWinEmblem;
    Until([&] { return locBadge.level->Text() == "13"; }, 10);
    Shot("journey-level-flourish" + Suffix());
    EXPECT_EQ(AccountOf("Maren").fields.value("level"), "13");

    // The coins of the win first, then the level's reward.
    Do("await coinReward 30");
    Wait(1.5);
    Shot("journey-level-coins" + Suffix());
    EXPECT_FALSE(IsShown("RewardSceneLayout.levelUpTransform")) << "The level waits for the last reward";
    Do("click text:Continue");
    Do("await draftCard2 30");
    Wait(1.5);
    Shot("journey-level-cards" + Suffix());
    Do("click draftCard1");
    ASSERT_EQ(Received("claimLevelUpReward").size(), 1);
    const qint64 locCard = Received("claimLevelUpReward")[0].Number("cardId");
    EXPECT_EQ(Received("claimLevelUpReward")[0].Text("targetLevel"), "13");
    Wait(0.5);
    Shot("journey-level-picked" + Suffix());
    AwaitState("DeckSelectionState");
    EXPECT_EQ(AccountOf("Maren").collection.value(locCard), 2) << "One copy more of the picked card";
    EXPECT_THAT(TakeLog(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Arrangements, LevelUpJourney, testing::Bool(),
                         [](const auto& parInfo) { return parInfo.param ? "SmallScreen" : "Desktop"; });

} // namespace
