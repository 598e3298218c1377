#include "app/ApplicationManager.h"
#include "data/records/CommunityEvent.h"
#include "data/store/DataManager.h"
#include "economy/daily/DailyRewardPanelLayout.h"
#include "standin/world/EventsArea.h"
#include "support/JourneyTest.h"
#include "ui/GuiManager.h"

#include <QJsonArray>
#include <QTest>

namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

/// The day's welcome grid, quests and gold miner, then the moon egg and the invitations, by real clicks, on a
/// desktop and on a small screen. The first sign-in of a new account starts its first day.
class DailyJourney : public test::JourneyTest, public testing::WithParamInterface<bool> {
protected:
    DailyJourney() { server.settings.hasDailies = true; }

    void SetUp() override {
        if (GetParam())
            UseSmallScreen();
        SignIn();
    }

    QString Suffix() const { return GetParam() ? "-small" : ""; }

    Kestrom::DailyRewardPanelLayout& Grid() {
        return engine::Require(Kestrom::GuiManager::Get().GetDailyRewardPanelGui(), "daily reward panel");
    }

    /// Closes the welcome grid and the quest menu that open after the first sign-in of the day.
    void CloseTheDay() {
        Do("await dailyRewardContinue 10");
        Do("click dailyRewardContinue");
        Do("await dailyQuestMenuContinue 10");
        Do("click dailyQuestMenuContinue");
        Do("gone DailyQuestMenuLayout");
    }

    void OpenFromTopBar(const QString& parButton) {
        if (GetParam()) {
            Do("click TopBarLayout.mobileMenuButton");
            Wait(1);
        }
        Do("click TopBarLayout." + parButton);
    }

    void EnterTheEvents() {
        CloseTheDay();
        Do("click HomeLayout.eggHatchingEventPanel");
        AwaitState("CommunityEventState");
    }
};

TEST_P(DailyJourney, TheGridIsStampedAndAQuestIsRerolled) {
    Do("await DailyRewardPanelLayout 10");
    Do("await dailyRewardContinue 10");
    Shot("journey-daily-grid" + Suffix());
    // The first day: cell 0 is stamped as it lands, and the marker waits on cell 1.
    ASSERT_EQ(Grid().dailyRewardLayouts.size(), 15);
    EXPECT_TRUE(IsShown("DailyRewardPanelLayout.stampDock"));
    EXPECT_FALSE(Grid().dailyRewardLayouts[0]->IsStamped()) << "The landing stamp covers it, not its own";
    EXPECT_TRUE(Grid().dailyRewardLayouts[1]->IsNextShown());
    EXPECT_EQ(AccountOf("Maren").fields["dailyRewardGridPosition"], "1");
    EXPECT_EQ(AccountOf("Maren").fields["coins"], "2550") << "The first cell's 50 coins";
    Do("click dailyRewardContinue");
    Do("gone DailyRewardPanelLayout");

    // Then the quests open once by themselves, the new ones highlighted.
    Do("await DailyQuestMenuLayout 10");
    EXPECT_THAT(Texts("DailyQuestMenuLayout"), Contains("Win 2 matches"));
    EXPECT_THAT(Texts("DailyQuestMenuLayout"), Contains("0/3"));
    Shot("journey-daily-quests" + Suffix());
    Do("click dailyQuestReroll");
    Until([&] { return !Received("rerollDailyQuest").isEmpty(); });
    Do("gone dailyQuestReroll 10");
    Until([&] { return Texts("DailyQuestMenuLayout").contains("Play 20 cards in matches"); }, 10);
    EXPECT_THAT(Texts("DailyQuestMenuLayout"), testing::Not(Contains("Win 2 matches")));
    EXPECT_EQ(AccountOf("Maren").fields["canRerollDailyQuests"], "False");
    Shot("journey-daily-rerolled" + Suffix());
    Do("click dailyQuestMenuContinue");
    Do("gone DailyQuestMenuLayout");

    // The top bar's button opens the menu again, without a reroll.
    OpenFromTopBar("dailyQuestButton");
    Do("await DailyQuestMenuLayout 5");
    EXPECT_FALSE(IsShown("dailyQuestReroll"));
    Do("click dailyQuestMenuContinue");
    Do("gone DailyQuestMenuLayout");
    EXPECT_THAT(TakeLog(), IsEmpty());
}

TEST_P(DailyJourney, TheGoldMinerIsClaimedInTheShop) {
    CloseTheDay();
    // The gold miner's dot waits in the top bar, which a small screen folds into its menu.
    if (GetParam()) {
        Do("click TopBarLayout.mobileMenuButton");
        Wait(1);
    }
    EXPECT_TRUE(IsShown("TopBarLayout.annuityPendingNotificationPanel"));
    Do("click TopBarLayout.shopButton");
    AwaitState("ShopState");
    Do("await GoldMinerClaimLayout 10");
    EXPECT_EQ(Received("claimAnnuity").size(), 1);
    EXPECT_THAT(Texts("GoldMinerClaimLayout").join(QChar(32)).toStdString(), HasSubstr("Maren, your gold miner"));
    Shot("journey-daily-gold-miner" + Suffix());
    EXPECT_EQ(AccountOf("Maren").fields["annuityDueDays"], "0");
    EXPECT_EQ(AccountOf("Maren").fields["coins"], "2630") << "50 from the grid and 2 days of 40";
    // It closes by itself after its time.
    Do("gone GoldMinerClaimLayout 6");
    EXPECT_THAT(TakeLog(), IsEmpty());
}

TEST_P(DailyJourney, AQuestProgressesWhenAChestIsOpened) {
    CloseTheDay();
    OpenFromTopBar("chestButton");
    AwaitState("ChestOpeningState");
    Do("await ChestOpeningUiLayout");
    Wait(1.2);
    Do("click ChestLayout.clickArea");
    Do("await DailyQuestNotificationLayout.rowDock 10");
    Until([&] { return Texts("DailyQuestNotificationLayout").contains("1/3"); }, 10);
    EXPECT_THAT(Texts("DailyQuestNotificationLayout"), Contains("Open 3 chests"));
    Wait(2);
    Shot("journey-daily-progress" + Suffix());
    // The bar fills over a third of the full time, then the row stays its while and goes.
    Wait(10);
    EXPECT_THAT(Texts("DailyQuestNotificationLayout"), IsEmpty());
    EXPECT_THAT(TakeLog(), IsEmpty());
}

TEST_P(DailyJourney, TheEggHatchesIntoAnAvatar) {
    EnterTheEvents();
    // The egg is ready: the view moves to it by itself and offers the hatching.
    Do("await eggHatchButton 5");
    EXPECT_FALSE(IsShown("eventBackButton"));
    Shot("journey-event-egg" + Suffix());
    Do("click eggHatchButton");
    Until([&] { return !Received("requestEggHatch").isEmpty(); });
    Do("gone eggHatchButton 5");
    Wait(1.8);
    Shot("journey-event-hatching" + Suffix());
    Do("await avatarReward 10");
    Wait(1.2);
    Shot("journey-event-hatched" + Suffix());
    Do("click RewardLayout.nextButton");
    Do("gone RewardLayout 5");
    const auto locCosmetics = AccountOf("Maren").extra["cosmetics"].toArray();
    EXPECT_TRUE(std::ranges::any_of(locCosmetics, [](const QJsonValue& parItem) {
        return parItem["type"] == "AVATAR" && parItem["id"].toInt() == standin::EventsArea::HATCHED_AVATAR;
    }));
    EXPECT_THAT(TakeLog(), IsEmpty());
}

TEST_P(DailyJourney, TheEventsEndWhenTheyEndedAtTheFirstSignIn) {
    const auto locEnd = [] {
        const auto* locEvent =
            Kestrom::DataManager::Get().GetData<Kestrom::CommunityEvent>(standin::EventsArea::EGG_EVENT);
        return locEvent ? locEvent->endTime : 0;
    };
    const qint64 locFirst = locEnd();
    ASSERT_GT(locFirst, 0);
    QTest::qWait(20);
    SignIn();
    EXPECT_EQ(locEnd(), locFirst);
}

TEST_P(DailyJourney, TwoFriendsAreInvited) {
    EnterTheEvents();
    Do("click inviteEventTab");
    Do("await inviteContinueButton 5");
    EXPECT_THAT(Texts("InviteYourFriendEventLayout"), Contains("Invite 2 friends to the islands"));
    Shot("journey-event-invite" + Suffix());
    Do("click inviteContinueButton");
    Do("await firstInviteEmail 5");

    // A wrong address is refused here, and nothing is sent.
    Fill("firstInviteEmail", "nel@harbour");
    Do("click firstInviteSend");
    AwaitText("This e-mail address is not valid.", 5);
    EXPECT_THAT(Received("eventStepEmail"), IsEmpty());
    Shot("journey-event-invite-refused" + Suffix());

    Fill("firstInviteEmail", "nel@harbour.org");
    Do("click firstInviteSend");
    AwaitText("Sent", 5);
    Do("gone InviteYourFriendEventLayout.secondLockPanel 5");
    // The same friend twice is the server's refusal, shown on the screen.
    Fill("secondInviteEmail", "Nel@harbour.org");
    Do("click secondInviteSend");
    AwaitText("Error: That friend has already been invited.", 5);
    const qint64 locCoins = AccountOf("Maren").Number("coins");
    Fill("secondInviteEmail", "odo@reef.net");
    Do("click secondInviteSend");
    Until([&] { return Texts("InviteYourFriendEventLayout").count("Sent") == 2; }, 5);
    const auto locSent = Received("eventStepEmail");
    ASSERT_EQ(locSent.size(), 3);
    EXPECT_EQ(locSent[0].Text("emailIndex"), "0");
    EXPECT_EQ(locSent[2].Text("email"), "odo@reef.net");
    // The event's quest is done, and pays what its row shows.
    Do("await coinReward 10");
    EXPECT_THAT(Texts("RewardLayout"), Contains("100"));
    Do("click rewardNextButton");
    Do("gone RewardLayout 5");
    EXPECT_EQ(AccountOf("Maren").Number("coins"), locCoins + 100);
    Do("click inviteBackButton");
    Do("await inviteContinueButton 5");
    EXPECT_THAT(Texts("InviteYourFriendEventLayout"), Contains("2/2"));
    Shot("journey-event-invited" + Suffix());
    EXPECT_THAT(TakeLog(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Arrangements, DailyJourney, testing::Bool(),
                         [](const auto& parInfo) { return parInfo.param ? "SmallScreen" : "Desktop"; });

} // namespace
