/*
 * Walks the client through the home screen and its neighbours by clicks and key presses, and
 * compares what it shows with what the test's own server holds and has received. A test starts
 * either signed in as Maren or on the sign-in screen, where a click creates a new guest. Screen
 * changes take time, so a click is followed by a wait for a state, a text or an element before
 * anything is checked. The scene count tells whether a change of screen or a sign-out left a scene
 * behind.
 */
#include "app/screens/GameStateManager.h"
#include "app/screens/QuorinSceneManager.h"
#include "engine/scene/Scenes.h"
#include "support/JourneyTest.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

using HomeJourney = test::JourneyTest;

TEST_F(HomeJourney, TheTopBarShowsTheAccountAndFollowsTheServer) {
    SignIn();
    Shot("journey-home");
    // The bar groups digits by thousands, so the stored 2500 is looked for as "2,500". The
    // superset match lets the bar hold other texts as well.
    EXPECT_THAT(Texts("TopBarLayout"), IsSupersetOf({"2,500", "600", "1,200"}));
    EXPECT_THAT(Texts("TopBarLayout.accountEmblemDock"), ElementsAre("12")) << "The level, without the name";
    EXPECT_FALSE(IsShown("TopBarLayout.backButton"));
    EXPECT_THAT(Texts("HomeStatLayout"), IsSupersetOf({"Wayfarers on line: 1", "Seeking a ranked battle: 0"}));

    // SetField lets the client hear of the change, so the new sum must turn up with no click in
    // between. Writing to the account's fields directly would leave the old sum on screen.
    server.SetField(AccountOf("Maren"), "coins", "31000");
    AwaitText("31,000");
    Do("click text:\"Latest news\"");
    EXPECT_THAT(device->openedLinks, ElementsAre(configuration.Text("newsUrl")));
    EXPECT_THAT(TakeLog(), IsEmpty());
}

TEST_F(HomeJourney, ALinkThatNoBrowserOpensIsShownInTheBanner) {
    SignIn();
    device->hasBrowser = false;
    Do("click text:\"Latest news\"");
    const QString locNotice = "No browser could be opened. The page is at " + configuration.Text("newsUrl");
    EXPECT_THAT(Texts("NotificationsLayout"), Contains(locNotice));
    // The exact match also makes the test fail if the failed opening logs anything besides this
    // one line.
    EXPECT_THAT(TakeLog(), ElementsAre("No browser opened " + configuration.Text("newsUrl")));
}

TEST_F(HomeJourney, EachButtonLeadsToItsScreenAndBackLeadsHome) {
    SignIn();
    // The way back is part of each row because the screens do not share one control for it: some
    // offer a reduced back button, and the shop a home button.
    const struct {
        QString button;
        QString state;
        QString back;
    } locTrips[]{
        {"playButton", "PlayMenuState", "backButton"},
        {"collectionButton", "CollectionState", "reducedBackButton"},
        {"shopButton", "ShopState", "homeButton"},
        {"chestButton", "ChestOpeningState", "backButton"},
        {"accountEmblemDock", "ProfileState", "reducedBackButton"},
    };
    for (const auto& locTrip : locTrips) {
        SCOPED_TRACE(locTrip.button.toStdString());
        Do("click TopBarLayout." + locTrip.button);
        AwaitState(locTrip.state);
        EXPECT_FALSE(IsShown("HomeLayout"));
        Do("click TopBarLayout." + locTrip.back);
        AwaitState("HomeState");
        EXPECT_TRUE(IsShown("HomeLayout"));
        // Counted inside the loop, so that a scene left loaded is blamed on the trip that left it,
        // through the trace above. Counted once at the end, it would not tell which screen was at
        // fault.
        EXPECT_EQ(engine::Scenes::Get().Count(), 2);
    }
}

// Escape closes the panel on top, one at a time, and then does what the back button does.
TEST_F(HomeJourney, EscapeClosesThePanelOnTopThenGoesBack) {
    SignIn();
    Do("click TopBarLayout.settingsButton");
    Do("await SettingsLayout");
    Do("click SettingsLayout.optionsButton");
    Do("await OptionsLayout");
    Do("key Escape");
    Do("gone OptionsLayout");
    Do("key Escape");
    Do("gone SettingsLayout");
    Do("key Escape");
    EXPECT_EQ(State(), "HomeState") << "Nothing to close, and no way back";

    Do("click TopBarLayout.friendsButton");
    Do("await friendList");
    Do("click text:Tobin");
    Do("await CustomContextMenu");
    Do("key Escape");
    Do("gone CustomContextMenu");
    EXPECT_TRUE(IsShown("friendList")) << "The menu closes alone";
    Do("key Escape");
    Do("gone friendList");

    Do("click TopBarLayout.playButton");
    AwaitState("PlayMenuState");
    Do("click soloButton");
    AwaitState("SoloState");
    Do("click replayQuestButton");
    Do("await replayQuestPanel");
    Do("key Escape");
    Do("gone replayQuestPanel");
    EXPECT_EQ(State(), "SoloState");
    // With the panel gone, the same key now acts as the back button and leaves the screen.
    Do("key Escape");
    AwaitState("PlayMenuState");

    Do("click pandoraButton");
    AwaitState("PandoraState");
    Do("click usePandoraCoinButton");
    Do("await modeSelector");
    Do("key Escape");
    Do("gone modeSelector");
    EXPECT_EQ(State(), "PandoraState");
    // Closing the selector must not pass for a choice of mode: no run may have been asked of the
    // server.
    EXPECT_THAT(Received("startRun"), IsEmpty());
    Do("key Escape");
    AwaitState("PlayMenuState");
    EXPECT_THAT(TakeLog(), IsEmpty());
}

TEST_F(HomeJourney, TheIntroCoversTheSignInScreenAndTellsItsStory) {
    OpenSignInScreen();
    Do("click WelcomeLayout.newAccountButtonMobile");
    AwaitText("Once there was only the sea, and the night above it.");
    Wait(1);
    Shot("journey-intro");
    ASSERT_EQ(Received("startQuest").size(), 1);
    EXPECT_FALSE(IsShown("TopBarLayout"));
    // The story moves at its own pace, so this later line gets a longer limit than the first one.
    AwaitText("Now one of them answers to you.", 40);
}

TEST_F(HomeJourney, SigningOutDuringTheIntroLeavesOnlyTheSignInScreenAndTheIntroStartsAgain) {
    OpenSignInScreen();
    Do("click WelcomeLayout.newAccountButtonMobile");
    AwaitText("Once there was only the sea, and the night above it.");
    // The guest has no name known to the test, so it is taken as the highest id in the ordered
    // map. This needs ids that rise with each sign-up, and it must come after the intro's text,
    // when the account surely exists.
    const qint64 locGuest = server.accounts.byId.rbegin()->first;
    server.SendTo(locGuest, "$signOut");
    Do("await WelcomeLayout 120");
    AwaitState("WelcomeState");
    EXPECT_FALSE(Kestrom::GameStateManager::Get().HasFullIntroRunning());
    EXPECT_EQ(engine::Scenes::Get().Count(), 3) << "The main scene, the intro and the sign-in screen";
    EXPECT_FALSE(IsShown("TopBarLayout.fullTopBar"));
    EXPECT_THAT(Texts(), Contains("Welcome back, Guest!"));

    Do("click WelcomeLayout.tokenLoginButton");
    AwaitText("Once there was only the sea, and the night above it.");
    // The second sign-in starts the quest anew, hence two, but it reuses the guest's token, hence
    // still one sign-up below.
    EXPECT_EQ(Received("startQuest").size(), 2);
    EXPECT_EQ(Received("signUp").size(), 1);
}

TEST_F(HomeJourney, SigningOutAtAnyMomentOfASlideLeavesOnlyTheSignInScreen) {
    SignIn();
    // While the old scene slides out, while the new one loads, and while that slides in.
    for (const double locDelay : {0.1, 0.45, 0.8}) {
        SCOPED_TRACE(locDelay);
        Do("click TopBarLayout.shopButton");
        Wait(locDelay);
        server.SendTo(AccountOf("Maren").id, "$signOut");
        Do("await WelcomeLayout 120");
        AwaitState("WelcomeState");
        EXPECT_EQ(engine::Scenes::Get().Count(), 3) << "The main scene, the intro and the sign-in screen";
        // A load that the sign-out interrupted must not stay pending, or later changes of screen
        // could wait on it.
        EXPECT_FALSE(Kestrom::QuorinSceneManager::Get().AreScenesLoading());

        // Signing in again shows that the client has recovered, and puts the next delay on the
        // same starting point, the home screen.
        Do("click WelcomeLayout.tokenLoginButton");
        AwaitState("HomeState");
        EXPECT_THAT(Texts("TopBarLayout"), Contains("2,500"));
    }
}

} // namespace
