/*
 * Drives the top bar and the home screen through a started game: tests change account data or feed
 * messages, move between screens, then read the texts and panels on display. Most start with
 * StartAtHome(); one starts with an account alone, to show that the bar does not depend on the
 * home screen. Data changes are often checked at once, while some tests let frames pass or wait
 * first.
 */
#include "app/screens/SceneLayout.h"
#include "data/records/Account.h"
#include "data/records/CommunityEvent.h"
#include "data/records/MarketItem.h"
#include "engine/time/FrameLoop.h"
#include "home/home_screen/HomeLayout.h"
#include "home/top_bar/TopBarLayout.h"
#include "support/ScreenTest.h"
#include "ui/options/OptionsLayout.h"

namespace {

using namespace Kestrom;
using enum MessageType;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

using TopBar = test::ScreenTest;
using HomeScreen = test::ScreenTest;

TEST_F(TopBar, CountersFollowTheAccountAndItsChests) {
    StartAtHome();
    Set(You(), {{"coins", "1234567"}, {"gems", "80"}, {"dusts", "2500"}, {"annuityDueDays", "2"}});
    Set(*You().GetAccountChest(AccountChest::ChestType::BLUE), {{"count", "1200"}});
    // The coins and dusts are grouped by thousands, while the chest count is shown as plain
    // digits.
    EXPECT_THAT(Texts("TopBarLayout"), IsSupersetOf({"1,234,567", "80", "2,500", "1200"}));
    EXPECT_TRUE(IsShown("TopBarLayout.annuityPendingNotificationPanel"));
    Set(You(), {{"annuityDueDays", "0"}});
    EXPECT_FALSE(IsShown("TopBarLayout.annuityPendingNotificationPanel"));
}

TEST_F(TopBar, CountersAreBoundEvenIfTheHomeScreenWasSkipped) {
    // The account changes before any screen with the bar is visited, so the text must be filled
    // from what is already there.
    StartWithAccount();
    Set(You(), {{"coins", "75"}});
    Go(GO_TO_LOBBY);
    Go(GO_TO_SHOP);
    EXPECT_THAT(Texts("TopBarLayout.coinQuantityText"), ElementsAre("75"));
}

TEST_F(TopBar, OnlyFriendsWhoAreNotOfflineCount) {
    StartAtHome();
    // Adds the two records under one id, which is what links an account to its friendship. The
    // reference is returned so that a test can change the connection later.
    const auto locAddFriend = [](int parId, const QString& parConnection, const QString& parFriendship) -> Account& {
        Account& locFriend = Add<Account>(parId, "friends", {{"connectionStatus", parConnection}});
        Add<FriendStatus>(parId, "friendStatus", {{"friendshipStatus", parFriendship}});
        return locFriend;
    };
    // Each of these two meets one condition and misses the other: the first is online but only
    // asked to be a friend, the second is a friend but offline.
    locAddFriend(100, "ONLINE", "REQUEST_RECIPIENT");
    locAddFriend(101, "OFFLINE", "FRIEND");
    EXPECT_FALSE(IsShown("TopBarLayout.friendCountPanel"));
    // Ids 102 to 200 are 99 friends, and spectating counts as present. The one added after the
    // loop makes 100, which is shown as "99+".
    for (int locId = 102; locId < 201; ++locId)
        locAddFriend(locId, "SPECTATING", "FRIEND");
    Account& locLast = locAddFriend(201, "ONLINE", "FRIEND");
    EXPECT_THAT(Texts("TopBarLayout.friendCountPanel"), ElementsAre("99+"));
    // Back to 99, so the plus sign goes. The smaller panel of the profile screen must show the
    // same count.
    Set(locLast, {{"connectionStatus", "OFFLINE"}});
    Go(GO_TO_PROFILE);
    EXPECT_THAT(Texts("TopBarLayout.reducedFriendCountPanel"), ElementsAre("99"));
    Shot("reduced_bar");
}

TEST_F(TopBar, BackFoldsTheMenuFirstThenServesItsSubscribersThenGoesBack) {
    UseSmallScreen();
    StartAtHome();
    // While the menu is folded the notification sits on its button; opening the menu hides it, and
    // folding it brings it back.
    TopBarLayout::Get().ShowDailyQuestNotification();
    Wait(0.5);
    Shot("home_small");
    EXPECT_TRUE(IsShown("TopBarLayout.mobileMenuNotification"));
    EXPECT_FALSE(IsShown("TopBarLayout.shopButton"));

    Do("click TopBarLayout.mobileMenuButton");
    Wait(0.5);
    Shot("home_small_menu");
    EXPECT_FALSE(IsShown("TopBarLayout.mobileMenuNotification"));
    Do("click TopBarLayout.backButton");
    Do("gone TopBarLayout.mobileMainMenu 1");
    Wait(0.1);
    EXPECT_TRUE(IsShown("TopBarLayout.mobileMenuNotification"));
    // At home with the menu folded there is nothing to go back to, so the button is off.
    EXPECT_FALSE(TopBarLayout::Get().backButton->interactable);

    Do("click TopBarLayout.mobileMenuButton");
    Wait(0.5);
    Do("click TopBarLayout.shopButton");
    Settle();
    int locCalls = 0;
    // While something is connected to this signal, back calls it and does not leave the screen, so
    // the state is still the shop.
    const auto locOverride =
        QObject::connect(&TopBarLayout::Get(), &TopBarLayout::onBackButtonActions, [&] { ++locCalls; });
    Do("click TopBarLayout.backButton");
    EXPECT_EQ(locCalls, 1);
    EXPECT_EQ(State(), "ShopState");
    // The lambda refers to a local counter and has no context object to end the connection, so it
    // is cut before the test returns. It also gives back its usual effect again.
    QObject::disconnect(locOverride);
    Do("click TopBarLayout.backButton");
    EXPECT_EQ(State(), "HomeState");
}

TEST_F(HomeScreen, EventsAndRecruitingTakeTheSlotsOfTheNews) {
    // Set before the start, so the guide's link is known when the home screen appears.
    configuration.Set("guideUrl", "https://example.org/guide");
    StartAtHome();
    Shot("home");
    EXPECT_THAT(Texts("HomeLayout"), IsSupersetOf({"Latest news", "Wayfarer's guide", "Meet other players"}));

    Add<CommunityEvent>(1, "communityEvents", {{"communityEventType", "TOURNAMENT"}, {"image", "no/such/picture"}});
    Frames(2);
    EXPECT_THAT(Texts("HomeLayout"), testing::Not(Contains("Meet other players")));
    Do("click text:\"Wayfarer's guide\"");
    EXPECT_THAT(device->openedLinks, ElementsAre("https://example.org/guide"));

    Set(You(), {{"canSetRecruiter", "True"}});
    // 50 hours, 5 minutes and 30 seconds. The spare half minute keeps the text at "5 min" while
    // the frames below pass.
    const qint64 locEnd = engine::FrameLoop::Get().WallClock().addSecs(50 * 3600 + 330).toMSecsSinceEpoch();
    // The progression comes before its event and names it by event id 2, although its own id is 1.
    Add<CommunityEventProgression>(1, "communityEventProgressions", {{"communityEventId", "2"}, {"stepIndex", "1"}});
    Add<CommunityEvent>(2, "communityEvents",
                        {{"communityEventType", "EGG_HATCHING"}, {"endTime", QString::number(locEnd)}});
    Frames(2);
    Shot("home_events");
    EXPECT_THAT(Texts("HomeLayout"),
                IsSupersetOf({"Tournament", "Hatch the egg", "Ends in 50 h 5 min", "Recruit a friend"}));
    EXPECT_THAT(Texts("HomeLayout"), testing::Not(Contains("Latest news")));
    EXPECT_EQ(Find<HomeLayout>().eggHatchingEventPanel->button->GetButtonIconSprite(), "home/banner_egg_ready");

    Do("click HomeLayout.eggHatchingEventPanel");
    EXPECT_EQ(State(), "CommunityEventState");
    Go(GO_BACK);
    Do("click HomeLayout.tournamentEventPanel");
    Settle();
    EXPECT_EQ(State(), "DeckSelectionState");
    // The panel does more than change the screen: it also sets the mode for which the deck is
    // chosen.
    EXPECT_EQ(You().currentGameMode, GameMode::TOURNAMENT_SIGNUP);
}

TEST_F(HomeScreen, TheMedallionNeedsLevelFourAndLightsUpWithABundle) {
    StartAtHome();
    EXPECT_TRUE(IsShown("HomeLayout.medallionOffPanel"));
    EXPECT_FALSE(IsShown("HomeLayout.medallionTierOneLightPanel"));
    // The property switches the medallion on, even with the value 0, and the owned item lights its
    // first tier.
    Add<PropertyData>(1, "properties", {{"key", "warEffortMedalProgression"}, {"value", "0"}});
    Add<MarketItem>(189, "ownedMarketItems");
    EXPECT_TRUE(IsShown("HomeLayout.medallionOnPanel"));
    EXPECT_FALSE(IsShown("HomeLayout.medallionOffPanel"));
    EXPECT_TRUE(IsShown("HomeLayout.medallionTierOneLightPanel"));
    Shot("home_medallion");

    Set(You(), {{"level", "3"}});
    // Entering the home screen again applies the new level, which hides the whole medallion.
    Go(GO_TO_HOME);
    EXPECT_FALSE(IsShown("HomeLayout.medallionPanel"));
}

TEST_F(HomeScreen, TheWorldsFiguresShowOnceTheFirstArrivesAndOnlyOverTheHomeScreen) {
    StartAtHome();
    EXPECT_FALSE(IsShown("HomeStatLayout"));
    // The name differs from "nbGames" in case alone. It brings up the panel with its title but
    // adds no line.
    Feed("$homeStat|name:nbgames|value:5");
    EXPECT_THAT(Texts("HomeStatLayout"), ElementsAre("Across the isles")) << "The name is read exactly";

    // Durations are in seconds: below 60 they show as "<1min", and 725 is 12 · 60 + 5, shown as
    // "12 : 05" with the seconds padded to two digits.
    const struct {
        QString name;
        int value;
        QString text;
    } locFigures[]{
        {"nbGames", 1200, "Matches under way: 1200"},
        {"nbConnected", 0, "Wayfarers on line: 0"},
        {"findingArena", 3, "Seeking a Riridud match: 3"},
        {"findingConstructed", 4, "Seeking a ranked battle: 4"},
        {"findingClassic", 5, "Seeking a casual battle: 5"},
        {"averageFindGameDuration", 59, "Usual wait for a rival: <1min"},
        {"averageFindGameDuration", 60, "Usual wait for a rival: 1 : 00"},
        {"averageFindGameDuration", 90, "Usual wait for a rival: 1 : 30"},
        {"averageFindGameDuration", 725, "Usual wait for a rival: 12 : 05"},
    };
    for (const auto& locFigure : locFigures) {
        Feed(QString("$homeStat|name:%1|value:%2").arg(locFigure.name).arg(locFigure.value));
        EXPECT_THAT(Texts("HomeStatLayout"), Contains(locFigure.text)) << qPrintable(locFigure.name);
    }
    // The title and six different names make 7. The average is fed four times but keeps to one
    // line.
    EXPECT_EQ(Texts("HomeStatLayout").size(), 7) << "Each figure has one line, kept when the others come";
    Shot("home_figures");

    Go(GO_TO_PLAY_MENU);
    EXPECT_THAT(Texts("HomeStatLayout"), IsEmpty());
    // Nothing is fed again, so the figures must have been kept while the panel was hidden.
    Go(GO_BACK);
    EXPECT_THAT(Texts("HomeStatLayout"), Contains("Matches under way: 1200"));
}

TEST_F(HomeScreen, TheSeaMovesOnlyWhileThePlayerLetsBackgroundsMove) {
    StartAtHome();
    auto* locRoot = QuorinSceneManager::Get().GetSceneLayout(QuorinSceneManager::SceneType::HOME);
    ASSERT_TRUE(locRoot);
    QQuickItem* locSea = nullptr;
    // The sea is recognised by its "clock" property. If several items had one, the last found
    // would be used.
    for (QQuickItem* locItem : locRoot->findChildren<QQuickItem*>())
        if (locItem->property("clock").isValid())
            locSea = locItem;
    ASSERT_TRUE(locSea);
    // Tells whether the clock changed at all over two seconds, so it does not depend on its speed.
    const auto locMoves = [&] {
        const double locBefore = locSea->property("clock").toDouble();
        Wait(2);
        return locSea->property("clock").toDouble() != locBefore;
    };
    // Switched off first and on last, so the test ends with the animation enabled.
    OptionsLayout::SetIsBackgroundAnimationEnabled(false);
    EXPECT_FALSE(locMoves());
    OptionsLayout::SetIsBackgroundAnimationEnabled(true);
    EXPECT_TRUE(locMoves());
}

} // namespace
