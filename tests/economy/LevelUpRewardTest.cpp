/*
 * Plays the choice offered on a level-up: one card from a row, or coins when there is no card left
 * to give. Each test starts at home, feeds the offer, clicks, and compares the claim sent to the
 * world with what was clicked. A picked card closes the panel after the animations, coins close it
 * at once, and the player ends up back home.
 */
#include "app/ApplicationManager.h"
#include "economy/chests/CardRevealFx.h"
#include "economy/level_up/RewardSceneLayout.h"
#include "engine/tween/Animator.h"
#include "modes/draft/CardDraftRevealController.h"
#include "support/ScreenTest.h"

namespace {

using namespace Kestrom;
using testing::ElementsAre;
using testing::IsEmpty;

struct LevelUpRewards : test::ScreenTest {
    static RewardSceneLayout& Scene() {
        return engine::Require(RewardSceneLayout::GetRewardSceneLayout(), "reward scene");
    }
    /// Offered at home: the reward scene is loaded for it.
    void Offer(const QString& parParts) {
        // The target level is fixed at 13; the caller adds the remaining fields, joined by '|'.
        Feed("$levelUpReward|targetLevel:13|" + parParts);
        Do("await RewardSceneLayout.levelUpTransform 10");
        Wait(1);
    }

    // Context object of the signal connections, which Qt ends when it is destroyed with the
    // fixture.
    QObject watcher;
};

TEST_F(LevelUpRewards, ACardIsPickedFromTheRowAndThePlayerGoesBackHome) {
    StartAtHome();
    Offer("cardIds:3,8,11|rarity:EPIC");
    Shot("level-up-cards");
    EXPECT_EQ(State(), "RewardState");
    EXPECT_THAT(Texts("RewardSceneLayout.levelUpTransform"), testing::Contains("Keep one of these 3 cards"));
    EXPECT_THAT(Texts("RewardSceneLayout.levelUpTransform"), testing::Contains("Reward of level 13"));
    EXPECT_FALSE(IsShown("levelUpCoins"));
    CardDraftRevealController& locRow = engine::Require(Scene().GetCardDraft(), "row");
    ASSERT_EQ(locRow.Pool().size(), 3);

    QStringList locTriggers;
    // Connected before the click, so that the triggers it sets off are recorded.
    for (CardRevealFx* locFx : locRow.Pool())
        QObject::connect(
            locFx->animator.data(), &engine::Animator::triggered, &watcher,
            [&locTriggers, locFx](const QString& parName) { locTriggers.append(locFx->objectName() + " " + parName); });
    Do("click draftCard1");
    // draftCard1 is the second of 3, 8 and 11, hence card 8. Matching the whole list also rules
    // out a second claim.
    EXPECT_THAT(SentTo(world), ElementsAre("claimLevelUpReward|targetLevel:13|cardId:8"));
    EXPECT_THAT(locTriggers, testing::UnorderedElementsAre("draftCard0 RewardDisappeared", "draftCard1 RewardSelected",
                                                           "draftCard2 RewardDisappeared"));
    Wait(0.3);
    EXPECT_TRUE(IsShown("RewardSceneLayout.levelUpTransform")) << "The cards play their animations first";
    // The row no longer picks.
    Do("click draftCard0");
    EXPECT_THAT(SentTo(world), IsEmpty());
    Do("gone RewardSceneLayout.levelUpTransform 2");
    Settle();
    EXPECT_EQ(State(), "HomeState");
    // This flag is static and would outlive the test, so it must be down once the reward is done.
    EXPECT_FALSE(ApplicationManager::hackLevelUpReward);
    EXPECT_THAT(TakeLog(), IsEmpty());
}

TEST_F(LevelUpRewards, WithNoCardLeftCoinsAreTakenAtOnceAndASecondOfferCanBePickedAgain) {
    StartAtHome();
    Offer("rarity:LEGENDARY|coinQuantity:500");
    Shot("level-up-coins");
    EXPECT_TRUE(IsShown("levelUpCoins"));
    EXPECT_FALSE(IsShown("draftCard0"));
    EXPECT_THAT(Texts("RewardSceneLayout.levelUpTransform"), testing::Contains("500"));
    EXPECT_THAT(Texts("RewardSceneLayout.levelUpTransform"),
                testing::Contains("You own every card of the Legendary rarity: take coins instead"));
    Do("click levelUpCoins");
    // A claim for coins names the level and no card.
    EXPECT_THAT(SentTo(world), ElementsAre("claimLevelUpReward|targetLevel:13"));
    EXPECT_FALSE(IsShown("RewardSceneLayout.levelUpTransform")) << "Closed at once";
    Settle();

    // Two levels at once: a row that was disabled by a pick takes a pick again. A quantity of 0 stands for no coins.
    Feed(
        {"$levelUpReward|targetLevel:13|cardIds:3,8|coinQuantity:0", "$levelUpReward|targetLevel:14|cardIds:11,12,14"});
    // The first offer has two cards, so draftCard1 is its last.
    Do("await draftCard1 10");
    Wait(1);
    Do("click draftCard0");
    // Only the second offer has a third card, so draftCard2 tells that it has replaced the first.
    Do("await draftCard2 10");
    Wait(1);
    Do("click draftCard2");
    // Lets the last pick's animations end before the return home is checked.
    Wait(1.2);
    Settle();
    EXPECT_EQ(State(), "HomeState");
    // The coin claim was already taken above, which leaves one claim per offer, in the order of
    // the offers.
    EXPECT_THAT(SentTo(world), ElementsAre("claimLevelUpReward|targetLevel:13|cardId:3",
                                           "claimLevelUpReward|targetLevel:14|cardId:14"));
    EXPECT_THAT(TakeLog(), IsEmpty());
}

} // namespace
