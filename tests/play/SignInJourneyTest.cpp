/*
 * Plays the ways into and out of the game through the client's own screens, against a server
 * object whose settings, accounts and reachability the tests change directly. A test opens the
 * sign-in screen, clicks and types by widget name, waits for a text or a state, and then checks
 * the screen, the requests that the server received and sometimes the log. The credentials object
 * holds what the device keeps between sign-ins, so a test can plant a token there. Server settings
 * that the first screen depends on are set before OpenSignInScreen.
 */
#include "data/localisation/Localise.h"
#include "data/records/Account.h"
#include "data/rooms/DeckRooms.h"
#include "data/store/DataManager.h"
#include "engine/time/FrameLoop.h"
#include "link/net/account/AuthenticationManager.h"
#include "support/JourneyTest.h"

namespace test {
namespace {

using namespace Kestrom;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

class SignInJourney : public JourneyTest {
protected:
    void SignInAsMaren() { EnterCredentials("Maren", server.settings.passwords["Maren"]); }

    // Cuts or restores both roads to the server together. Tests that need one failure alone set
    // server.http or server.world themselves.
    void SetReachable(bool parIsReachable) {
        server.world.SetReachable(parIsReachable);
        server.http.SetReachable(parIsReachable);
    }

    /// Signing out rebuilds the client, which ends on the sign-in screen.
    void AwaitRebuild(double parSeconds) {
        // The loading screen comes first because a WelcomeLayout alone proves nothing: when the
        // language is changed on the sign-in screen, the old layout is already there. The seconds
        // limit this first wait only.
        Do(QString("await InitialLoadingScreen %1").arg(parSeconds));
        Do("await WelcomeLayout");
        AwaitState("WelcomeState");
    }

    std::string ScreenText() { return Texts().join('|').toStdString(); }
};

TEST_F(SignInJourney, ANameAndPasswordLeadHomeAndARestartGreetsByName) {
    OpenSignInScreen();
    Shot("signin-choice");
    Do("click WelcomeLayout.alreadyHaveAnAccountButton");
    // The name is typed in lower case with a blank on each side, and must still sign in the
    // account that the greeting below calls Maren.
    Do("type  maren ");
    Do("key Tab");
    Do("type " + server.settings.passwords["Maren"]);
    Wait(0.3);
    Shot("signin-form");
    Do("key Return");
    AwaitState("HomeState");
    Shot("signin-home");
    EXPECT_THAT(Texts("TopBarLayout"), testing::IsSupersetOf({"12", "2,500", "600"}));
    EXPECT_EQ(DataManager::Get().GetDecks()->GetDeckCount(), 3);
    EXPECT_FALSE(IsShown("WelcomeLayout"));
    EXPECT_TRUE(AuthenticationManager::IsSignInComplete());
    // An assertion that ends the test here, since the next lines read element 0.
    ASSERT_THAT(Received("signIn"), SizeIs(1));
    EXPECT_EQ(Received("signIn")[0].Text("country"), "ZZ");
    EXPECT_EQ(Received("signIn")[0].Text("platform"), "LinuxPlayer");

    OpenSignInScreen();
    Shot("signin-greeting");
    EXPECT_THAT(Texts(), Contains("Welcome back, Maren!"));
    Do("click WelcomeLayout.tokenLoginButton");
    AwaitState("HomeState");
    EXPECT_THAT(TakeLog(), IsEmpty());
}

TEST_F(SignInJourney, ANewGuestIsMadeOnceAndGetsTheIntroAndTheFirstQuest) {
    OpenSignInScreen();
    // Two presses in one frame, before the loading dialog can take the second.
    auto* locButton = drive::FindTarget("WelcomeLayout.newAccountButtonMobile");
    for (int locPress = 0; locPress < 2; ++locPress)
        QMetaObject::invokeMethod(locButton, "onClick");
    // The quest is the last request of the chain, so the sign-up and sign-in counts below are
    // taken once the guest is through.
    Until([&] { return !Received("startQuest").isEmpty(); });
    EXPECT_EQ(Received("startQuest")[0].Text("laneId"), "0");
    EXPECT_THAT(Received("signUp"), SizeIs(1));
    EXPECT_THAT(Received("signIn"), IsEmpty()) << "The server signs a new guest in by itself";
    Wait(3);
    Shot("signin-intro");
    EXPECT_TRUE(IsShown("IntroOpeningLayout"));
    EXPECT_FALSE(IsShown("WelcomeLayout"));
    EXPECT_FALSE(IsShown("LoadingDialog"));

    OpenSignInScreen();
    EXPECT_THAT(Texts(), Contains("Welcome back, Guest!"));
}

// A name and password that get no token go on as a sign-in with what the device keeps: a guest token signs in as that
// guest, and without one the player is told that the name or password is wrong.
TEST_F(SignInJourney, AWrongPasswordFallsBackOnTheGuestKeptOnTheDevice) {
    OpenSignInScreen();
    // A password that the token service could not be asked about is not called wrong.
    server.http.SetReachable(false);
    // Only HTTP is cut, so the token request fails while the world connection is still reachable.
    SignInAsMaren();
    AwaitText(Localise("SERVER_UNREACHABLE"));
    Do("gone ErrorPanelLayout");
    EXPECT_THAT(Texts(), Not(Contains(Localise("WRONG_USER_ID_PASSWORD"))));
    server.http.SetReachable(true);

    EnterCredentials("Maren", "not the one");
    AwaitText(Localise("WRONG_USER_ID_PASSWORD"));
    // Leaves time for a stray signIn to arrive; without the wait, the check for none could pass
    // too early.
    Wait(1);
    Shot("signin-wrong-password");
    EXPECT_THAT(Received("signIn"), IsEmpty());
    EXPECT_TRUE(IsShown("WelcomeLayout.loginPanel"));

    // The kept token belongs to Tobin while Maren's name is typed, so a home screen with Tobin's
    // account shows that the token decided and not the name.
    credentials->values["weakToken"] = server.accounts.TokenFor(AccountOf("Tobin"));
    EnterCredentials("Maren", "not the one");
    AwaitState("HomeState");
    EXPECT_EQ(DataManager::Get().GetYouAccount()->userName, "Tobin");
    ASSERT_THAT(Received("signIn"), SizeIs(1));
    EXPECT_TRUE(Received("signIn")[0].parameters.contains("weakToken"));
}

TEST_F(SignInJourney, ADeadServerIsToldOnEveryRoadAndThePlayerCanTryAgain) {
    credentials->values["weakToken"] = server.accounts.TokenFor(AccountOf("Tobin"));
    SetReachable(false);
    OpenSignInScreen();
    AwaitText(Localise("SERVER_CONNECTION_FAILED"));
    // The second look after one second fails a message that only flashes by. Waiting for the panel
    // to go keeps the next attempt from matching the old message.
    const auto locExpectUnreachable = [&] {
        AwaitText(Localise("SERVER_UNREACHABLE"));
        Wait(1);
        EXPECT_THAT(Texts(), Contains(Localise("SERVER_UNREACHABLE")));
        Shot("signin-unreachable");
        Do("gone ErrorPanelLayout");
    };
    Do("click WelcomeLayout.tokenLoginButton");
    locExpectUnreachable();
    Do("click WelcomeLayout.connectWithAnotherAccountButton");
    Do("click WelcomeLayout.newAccountButtonMobile");
    locExpectUnreachable();
    SignInAsMaren();
    locExpectUnreachable();
    // Nothing is sent on the connection that failed. The token's address holds the password's digest.
    const std::string locLog = TakeLog().join('\n').toStdString();
    EXPECT_THAT(locLog, Not(HasSubstr("cannot send")));
    EXPECT_THAT(locLog, Not(HasSubstr("/token/")));

    SetReachable(true);
    // Nothing is typed again: the button is pressed on the form as the failed attempt left it.
    Do("click WelcomeLayout.firstConnectionLoginButton");
    AwaitState("HomeState");
    EXPECT_THAT(Received("signIn"), SizeIs(1));
}

// The client does not give up on an answer while its connection holds: the loading dialog goes after a while, nothing
// claims that the server is gone, and the player may try again on the same connection.
TEST_F(SignInJourney, AServerThatDoesNotAnswerIsWaitedForAndThePlayerCanTryAgain) {
    // An empty handler: the request arrives and is counted, but no answer goes back.
    server.world.On("signUp", [](auto&, auto&) {});
    OpenSignInScreen();
    QObject locWatch;
    bool locIsErrorShown = false;
    // Looks on every frame and keeps a true result, so a panel shown only briefly between the
    // steps is caught too. The connection ends with locWatch; without that context object the
    // lambda would outlive the local flag it writes to.
    QObject::connect(&engine::FrameLoop::Get(), &engine::FrameLoop::onFrame, &locWatch,
                     [&] { locIsErrorShown |= IsShown("WelcomeLayout.errorPanelLayout"); });
    Do("click WelcomeLayout.newAccountButtonMobile");
    Do("gone LoadingDialog 25");
    Wait(10);
    EXPECT_FALSE(locIsErrorShown);
    SignInAsMaren();
    AwaitState("HomeState");
    EXPECT_THAT(Received("signUp"), SizeIs(1));
}

TEST_F(SignInJourney, ARefusedTokenIsDroppedAndTheFormOpens) {
    credentials->values["weakToken"] = "stale.token";
    OpenSignInScreen();
    Do("click WelcomeLayout.tokenLoginButton");
    AwaitText(Localise("TOKEN_INVALID"));
    EXPECT_THAT(credentials->values, IsEmpty());
    SignInAsMaren();
    AwaitState("HomeState");
}

TEST_F(SignInJourney, AnOutdatedVersionIsToldAndCanQuit) {
    server.settings.requiredVersion = "99.0";
    OpenSignInScreen();
    SignInAsMaren();
    AwaitText(Localise("UPDATE_VERSION_OUTDATED"));
    Wait(0.5);
    Shot("signin-outdated");
    Do("click WelcomeLayout.outdatedVersionButton");
    EXPECT_TRUE(engine::Engine::Get().IsQuitting());
}

TEST_F(SignInJourney, MaintenanceKeepsThePlayerOutUntilItIsOver) {
    // The order matters: removeLast below takes away the maintenance message and leaves the heavy
    // load notice. The end time 18:30 is expected on screen as 6:30.
    server.settings.statusMessages = {
        QJsonObject{{"message", "HEAVY_LOAD"}, {"severity", "LOW"}},
        QJsonObject{{"message", "MAINTENANCE_IN_PROGRESS"}, {"parameters", QJsonArray{"2031-03-04T18:30:00"}}}};
    OpenSignInScreen();
    Do("await WelcomeLayout.maintenaceStatusMessagePanel");
    Wait(0.5);
    Shot("signin-maintenance");
    EXPECT_THAT(ScreenText(), HasSubstr("until about 6:30"));
    Do("click WelcomeLayout.newAccountButtonMobile");
    Wait(1);
    EXPECT_THAT(Received("signUp"), IsEmpty());

    server.settings.statusMessages.removeLast();
    // The screen is not reopened, so the client has to notice by itself, within 21 seconds, that
    // the message is gone.
    Do("gone WelcomeLayout.maintenaceStatusMessagePanel 21");
    Shot("signin-notices");
    EXPECT_THAT(ScreenText(), HasSubstr("The servers are busy"));
    SignInAsMaren();
    AwaitState("HomeState");
}

TEST_F(SignInJourney, TheLoginQueueCountsDownForLongerThanAnAnswerMayTake) {
    // With a length of 25 the test meets 24 first and 2 near the end, so the number has to keep
    // falling without any further input.
    server.settings.queueLength = 25;
    OpenSignInScreen();
    SignInAsMaren();
    AwaitText("24");
    Shot("signin-queue");
    AwaitText("2");
    AwaitState("HomeState");
    EXPECT_FALSE(IsShown("ConnectionQueueProgressLayout"));
}

TEST_F(SignInJourney, ACutConnectionShowsThePanelAndResumesWithoutLosingALine) {
    SignIn();
    server.world.SetReachable(false);
    // Changed while the connection is down, so 777 can reach the screen only after it resumes.
    server.SetField(AccountOf("Maren"), "coins", "777");
    Do("await NotificationsLayout.worldReconnectionPanel 2");
    Wait(5);
    Shot("signin-reconnecting");
    server.world.SetReachable(true);
    Do("gone NotificationsLayout.worldReconnectionPanel 5");
    AwaitText("777");
    // A connection that dropped again in these seconds would show as a second reconnectAccount or
    // a lost home screen.
    Wait(15);
    EXPECT_EQ(State(), "HomeState");
    EXPECT_THAT(Received("reconnectAccount"), SizeIs(1));
}

TEST_F(SignInJourney, FortySecondsWithoutAServerSignOut) {
    SignIn();
    server.world.SetReachable(false);
    // Still home at 38 seconds, and the message is due within 8 more, so the sign-out must fall
    // between about 38 and 46 seconds.
    Wait(38);
    EXPECT_EQ(State(), "HomeState");
    AwaitText(Localise("WORLD_SERVER_RECONNECTION_FAILED"), 8);
    AwaitRebuild(5);
    EXPECT_FALSE(AuthenticationManager::IsSignInComplete());
    EXPECT_EQ(DataManager::Get().GetYouAccount(), nullptr);

    server.world.SetReachable(true);
    // The kept token outlives this sign-out, so one click is enough to return.
    Do("click WelcomeLayout.tokenLoginButton");
    AwaitState("HomeState");
}

TEST_F(SignInJourney, SigningOutInMidTransitionLeavesNothingBehind) {
    OpenSignInScreen();
    SignInAsMaren();
    // Polls the bare state name, so the server's sign-out is sent as soon as the name changes,
    // while screens may still be changing over.
    Until([&] { return State() == "HomeState"; });
    server.SendTo(AccountOf("Maren").id, "$signOut");
    AwaitRebuild(30);
    EXPECT_EQ(drive::FindTarget("HomeSceneLayout"), nullptr);
    EXPECT_FALSE(AuthenticationManager::IsSignInComplete());
    Do("click WelcomeLayout.tokenLoginButton");
    AwaitState("HomeState");
}

TEST_F(SignInJourney, ChoosingFrenchChangesEveryText) {
    OpenSignInScreen();
    // Taken before the switch, as the rebuilt screen no longer has these texts. Each French text
    // is compared with the whole list, not just its counterpart, and only the name Quorin may stay
    // the same.
    const QStringList locEnglish = Texts("WelcomeLayout");
    Do("click WelcomeLayout.languageDropdown");
    Do("click text:Français");
    AwaitRebuild(5);
    Shot("signin-french");
    ASSERT_THAT(Texts("WelcomeLayout"), SizeIs(locEnglish.size()));
    for (const QString& locText : Texts("WelcomeLayout"))
        EXPECT_TRUE(locText == "Quorin" || !locEnglish.contains(locText)) << locText.toStdString();

    SignIn();
    EXPECT_EQ(Localise("WELCOME_PLAY"), "Jouer");
    EXPECT_THAT(TakeLog(), IsEmpty());
}

TEST_F(SignInJourney, TheHelpPanelOpensItsPagesAndLeadsBackOnASmallScreen) {
    UseSmallScreen();
    server.settings.statusMessages = {QJsonObject{{"message", "HEAVY_LOAD"}}};
    OpenSignInScreen();
    Shot("signin-small-choice");
    Do("click WelcomeLayout.alreadyHaveAnAccountButton");
    Do("click WelcomeLayout.helpButton");
    Wait(0.3);
    Shot("signin-small-help");
    Do("click AccountRecoveryLayout.emailRecoveryButton");
    // The whole list is compared, so exactly one link may have been opened.
    EXPECT_EQ(device->openedLinks, QStringList{configuration.Text("accountServiceUrl") + "/password-recovery"});
    Do("click WelcomeLayout.backToLoginButton");
    // Seven characters, which the client must report as too short rather than wrong.
    EnterCredentials("Maren", "1234567");
    AwaitText(Localise("PASSWORD_TOO_SHORT"));
    Wait(0.3);
    Shot("signin-small-form");
    SignInAsMaren();
    AwaitState("HomeState");
    EXPECT_EQ(Received("signIn")[0].Text("isMobile"), "1");
}

} // namespace
} // namespace test
