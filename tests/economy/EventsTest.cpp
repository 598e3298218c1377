/*
 * Checks community events from the countdown and the address check, which are plain functions, to
 * the egg's screens. The screen tests share a fixture that starts at home and feeds an egg event
 * with the player's steps; a test then goes to the event or stays away, feeds the server's answer
 * and looks at what is shown. Step 0 is an egg still incubating and step 1 one that is ready to
 * hatch. The avatar is shown on the event screen and as a reward, and the reward comes even if the
 * player never opened the event.
 */
#include "app/screens/GameStateManager.h"
#include "app/screens/QuorinSceneManager.h"
#include "economy/cosmetics/ItemVisualLayout.h"
#include "economy/events/CommunityEventLayout.h"
#include "economy/events/CommunityEventSceneLayout.h"
#include "economy/market/GemPurchasePanelLayout.h"
#include "engine/scene/Objects.h"
#include "engine/text/Label.h"
#include "engine/time/FrameLoop.h"
#include "engine/tween/Animator.h"
#include "support/ScreenTest.h"
#include "ui/GuiManager.h"

namespace {

using namespace Kestrom;
using testing::HasSubstr;
using testing::IsEmpty;

TEST(CommunityEvents, TheCountdownShowsAtMostTwoDays) {
    constexpr qint64 MINUTE = 60'000;
    // Hours and minutes left, with the seconds dropped: 47 h 59 min 30 s shows as 47 and 59. Above
    // 48 hours the value is held, so 50 hours show as 48 and 0.
    const struct {
        qint64 left;
        std::pair<qint64, qint64> shown;
    } locCases[]{
        {50 * 60 * MINUTE, {48, 0}},
        {48 * 60 * MINUTE, {48, 0}},
        {(47 * 60 + 59) * MINUTE + 30'000, {47, 59}},
        {30 * MINUTE, {0, 30}},
        {0, {0, 0}},
    };
    // The end is the given time plus what is left, so the difference is exactly the case's value.
    for (const auto& locCase : locCases)
        EXPECT_EQ(CommunityEventLayout::CountdownOf(1'000'000 + locCase.left, 1'000'000), locCase.shown)
            << locCase.left;
}

TEST(CommunityEvents, AnAddressIsSentOnlyWhenAllOfItIsOne) {
    // The whole text must match: one character too many at the end is refused, be it a space, a
    // line break or the '|' that separates the fields of a message. The ending is limited in
    // length too: "info" passes and "travel" does not.
    const struct {
        QString address;
        bool isValid;
    } locCases[]{
        {"nel@harbour.org", true},
        {"a.b+c_d@x-y.z.info", true},
        {"nel@harbour", false},
        {"nel@harbour.org|", false},
        {"nel@harbour.org ", false},
        {"nel@harbour.org\n", false},
        {"", false},
        {"nel@harbour.travel", false},
        {"@harbour.org", false},
    };
    for (const auto& locCase : locCases)
        EXPECT_EQ(InviteYourFriendEventLayout::IsValidEmail(locCase.address), locCase.isValid)
            << locCase.address.toStdString();
}

struct EventScreens : test::ScreenTest {
    /// An egg event that ends `parSecondsLeft` from now, and the player's steps in it.
    void StartWithEgg(qint64 parSecondsLeft, std::initializer_list<int> parSteps) {
        StartAtHome();
        // The end is an absolute time in milliseconds, so 3600 seconds left add 3'600'000 to the
        // frame loop's clock.
        const qint64 locEnd = engine::FrameLoop::Get().WallClock().toMSecsSinceEpoch() + parSecondsLeft * 1000;
        Feed(QString("$sset|id:1|t:COMMUNITY_EVENT|dr:communityEvents|communityEventType:EGG_HATCHING|endTime:%1")
                 .arg(locEnd));
        // Every step is a record with its own id, in the order given: {1, 0} makes record 10 with
        // step 1 and record 11 with step 0.
        int locId = 10;
        for (const int locStep : parSteps)
            Feed(QString("$sset|id:%1|t:COMMUNITY_EVENT_PROGRESSION|dr:communityEventProgressions|communityEventId:1|"
                         "stepIndex:%2")
                     .arg(locId++)
                     .arg(locStep));
    }
    static CommunityEventLayout* Screen() {
        auto* locScene = QuorinSceneManager::Get().GetSceneLayout<CommunityEventSceneLayout>(
            SceneLayout::SceneType::COMMUNITY_EVENT);
        // Null while the event scene is not there, so use it after something on that screen has
        // been awaited.
        return locScene ? locScene->GetCommunityEventLayout() : nullptr;
    }
};

TEST_F(EventScreens, AnEggReadyToHatchIsShownAtOnceAndOnlyTheFirstStepCounts) {
    // The ready step comes first and an incubating one second. If the later record counted, the
    // hatch button would not appear.
    StartWithEgg(3600, {1, 0});
    Go(MessageType::GO_TO_EVENT);
    // No continue button is clicked on the way: a ready egg skips the text page that an incubating
    // one opens with.
    Do("await eggHatchButton 3");
    EXPECT_FALSE(IsShown("eventBackButton"));
    Do("click eggHatchButton");
    EXPECT_THAT(SentTo(world).join('\n').toStdString(), HasSubstr("requestEggHatch"));
}

TEST_F(EventScreens, TheHatchedAvatarStandsWhereTheNestMarksItsPlace) {
    StartWithEgg(3600, {1});
    Go(MessageType::GO_TO_EVENT);
    Do("await eggHatchButton 3");
    Feed("$eggHatch|id:2");
    // Gives the hatching time to play before the scene is captured and searched.
    Wait(2.3);
    Shot("event-egg-hatched");
    QQuickItem* const locDock = drive::ItemOf(drive::FindTarget("eggAvatarDock"));
    ASSERT_TRUE(locDock);
    const auto locAvatars = engine::GetComponentsInChildren<ItemVisualLayout>(locDock);
    // Exactly one avatar must stand in the dock; the fatal check also guards the first() further
    // down.
    ASSERT_EQ(locAvatars.size(), 1);
    EXPECT_TRUE(IsShown("eggAvatarDock"));
    EXPECT_FALSE(IsShown("eggHatchButton"));
    EXPECT_THAT(Texts("eggCloseText").join(' ').toStdString(), HasSubstr("has hatched"));
    EXPECT_FALSE(IsShown("text:\"The shell glows softly under the moon.\""));
    // Well after the shell has fallen, the avatar takes its first stretch.
    const auto* locAnimator = engine::GetComponent<engine::Animator>(locAvatars.first());
    ASSERT_TRUE(locAnimator);
    // With the 2.3 s above this makes 16.8 s, still without the animation; 0.4 s more and it
    // plays, so it starts about 17 s after the hatch.
    Wait(14.5);
    EXPECT_FALSE(locAnimator->IsPlaying("Hatch"));
    Wait(0.4);
    EXPECT_TRUE(locAnimator->IsPlaying("Hatch"));
}

TEST_F(EventScreens, TheHatchedAvatarIsShownEvenWhileTheGemShopIsOpen) {
    // Its reward follows the hatch in turn, not held back like the rewards of a match.
    StartWithEgg(3600, {1});
    Go(MessageType::GO_TO_EVENT);
    Do("await eggHatchButton 3");
    // The shop is opened before the hatch arrives, so the reward has to appear while the shop is
    // up.
    GuiManager::Get().GetGemPurchasePanelLayout()->Show(false, nullptr);
    Do("await GemPurchasePanelLayout 3");
    Feed("$eggHatch|id:28");
    Do("await avatarReward 5");
    EXPECT_THAT(Texts("RewardLayout"), testing::Contains("Reef Drake"));
}

TEST_F(EventScreens, AnIncubatingEggsTextFollowsAvatarTwentyEight) {
    // The pass without the avatar goes first, as the other one feeds a record that nothing here
    // takes back.
    for (const bool locHasAvatar : {false, true}) {
        SCOPED_TRACE(locHasAvatar);
        StartWithEgg(3600, {0});
        if (locHasAvatar)
            Feed("$sset|id:28|t:AVATAR|dr:avatars");
        Go(MessageType::GO_TO_EVENT);
        Do("await eventContinueButton 3");
        Shot(QString("event-egg-incubating-%1").arg(locHasAvatar));
        // The screen is there by now, since its continue button was awaited.
        const QString locText = Screen()->eventText->Text();
        EXPECT_THAT(locText.toStdString(), HasSubstr(locHasAvatar ? "already hatched" : "rests on the reef"));
        Do("click eventContinueButton");
        Do("await eventBackButton 3");
        Shot(QString("event-egg-close-%1").arg(locHasAvatar));
        EXPECT_FALSE(IsShown("eggHatchButton"));
        // Once hatched, the nest is empty and says so.
        EXPECT_EQ(IsShown("nestEgg"), !locHasAvatar);
        EXPECT_THAT(Texts("eggCloseText").join(' ').toStdString(),
                    HasSubstr(locHasAvatar ? "The nest is empty" : "The shell glows"));
        Do("click eventBackButton");
        Do("await eventContinueButton 3");
        // Leaves the event so that the next pass enters it anew.
        Go(MessageType::GO_TO_HOME);
    }
}

TEST_F(EventScreens, AnEventThatEndsWhileItIsShownLeadsHomeOnce) {
    StartWithEgg(20, {0});
    Go(MessageType::GO_TO_EVENT);
    EXPECT_EQ(State(), "CommunityEventState");
    // The event ends after 20 s. The remaining 25 s leave time for a repeated message home, which
    // would be logged by a state that does not take it.
    Wait(45);
    EXPECT_EQ(State(), "HomeState");
    EXPECT_THAT(TakeLog(), IsEmpty()) << "No second message to a state that does not take it";
}

TEST_F(EventScreens, AFailureIsShownOnTheEventScreenOnly) {
    StartWithEgg(3600, {0});
    // Fed at home first: the same line that shows its text on the event screen must show nothing
    // here.
    Feed("$communityEventFail|errorMessage:EVENT_ALREADY_INVITED");
    Frames(3);
    EXPECT_THAT(Texts(), testing::Not(testing::Contains("Error: That friend has already been invited.")));
    Go(MessageType::GO_TO_EVENT);
    Feed("$communityEventFail|errorMessage:EVENT_ALREADY_INVITED");
    Until([&] { return Texts().contains("Error: That friend has already been invited."); }, 2);
    // A message that is no known key is shown as it came, with its tags as plain characters.
    Feed("$communityEventFail|errorMessage:<b>Closed</b> today");
    Until([&] { return Texts().contains("Error: <b>Closed</b> today"); }, 2);
    EXPECT_THAT(TakeLog(), IsEmpty());
}

TEST_F(EventScreens, AHatchAwayFromTheEggStillGrantsTheAvatarAndNoneGrantsNothing) {
    StartWithEgg(3600, {1});
    // An id of -1 stands for no avatar, so no reward may open.
    Feed("$eggHatch|id:-1");
    Frames(10);
    EXPECT_FALSE(IsShown("avatarReward"));
    // The event screen was not opened in this test, yet the avatar's reward still comes.
    Feed("$eggHatch|id:2");
    Do("await avatarReward 5");
    EXPECT_THAT(Texts("RewardLayout"), testing::Contains("Your egg has hatched: a new avatar is yours"));
}

} // namespace
