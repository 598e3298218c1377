#include "app/ApplicationManager.h"
#include "app/screens/SceneLayout.h"
#include "data/localisation/Localise.h"
#include "engine/time/FrameLoop.h"
#include "link/actions/Scheduler.h"
#include "link/net/account/AuthenticationManager.h"
#include "match/IngameSceneLayout.h"
#include "signin/welcome/WelcomeSceneLayout.h"
#include "support/ScriptedServer.h"
#include "ui/GuiManager.h"

using namespace Kestrom;
using namespace testing;

namespace {

class ConnectionScreens : public test::ScriptedTest {
protected:
    void Begin() {
        StartGame();
        root = ApplicationManager::applicationManager;
        AuthenticationManager::GetAuthenticationManager()->SetWeakToken("guest-token");
        ConnectWorld();
        world.Send("$sset|id:5|t:ACCOUNT|dr:you|userName:Maren");
        Wait(3);
    }

    void FindGameServer() {
        AuthenticationManager::CompleteSignIn();
        const auto locLoad =
            root->StartRoutine(SceneLayout::LoadUntilInitialised(SceneLayout::SceneType::INGAME, false));
        Until([&] { return !locLoad.IsRunning(); });
        world.Send(QString("$gameServerFound|gameId:9|gameServerIp:127.0.0.1|gameServerPort:%1|s:8589934592")
                       .arg(game.Port()));
    }

    /// The versus splash, and the match's scene behind it.
    void FindOpponent() {
        AuthenticationManager::CompleteSignIn();
        world.Send("$opponentFound");
        Until([] { return IngameSceneLayout::GetIngameSceneLayout() && IngameSceneLayout::Get().IsInitialised(); });
    }

    bool Shows(const QString& parText) { return !Texts().filter(parText).isEmpty(); }

    QPointer<ApplicationManager> root;
};

TEST_F(ConnectionScreens, ThePanelShowsWhileTheServerIsAwayAndFortySecondsSignOut) {
    Begin();
    const QQuickItem* locPanel = WorldConnection().reconnectionPanel;
    world.Stop();
    Wait(20);
    EXPECT_TRUE(locPanel->isVisible());
    Shot("reconnecting");
    world.Listen();
    Until([&] { return !locPanel->isVisible(); }, 4);

    world.Stop();
    Wait(39);
    EXPECT_TRUE(locPanel->isVisible());
    Until([&] { return !locPanel->isVisible(); }, 5);
    Wait(1);
    EXPECT_TRUE(Shows("The connection to the server was lost"));
    Shot("connection-lost");
    Until([&] { return !root; }, 5);
}

// The server may tell a place in the login queue at any moment before the player is through; the panel keeps it until
// the next screen. Afterwards it would cover the screen for good, since it has nothing on it to close it.
TEST_F(ConnectionScreens, TheQueuePanelShowsEveryPlaceUntilTheNextScreen) {
    Begin();
    GuiManager::Get().ShowLoadingScreen();
    for (const auto& [locIndex, locShown] : {std::pair{"12", "12"}, {"1234", "1,234"}, {"0", "0"}}) {
        Feed(QString("$connectionQueueProgress|index:%1").arg(locIndex));
        EXPECT_THAT(Texts("ConnectionQueueProgressLayout"), Contains(locShown));
        EXPECT_FALSE(ApplicationManager::scheduler->RunningAction());
    }
    EXPECT_FALSE(IsShown("LoadingDialog"));
    GuiManager::Get().ResetUi();
    EXPECT_FALSE(IsShown("ConnectionQueueProgressLayout"));

    AuthenticationManager::CompleteSignIn();
    Feed("$connectionQueueProgress|index:12");
    EXPECT_FALSE(IsShown("ConnectionQueueProgressLayout"));
    EXPECT_THAT(TakeLog(), ElementsAre("Login queue place 12 not shown: the player is signed in"));
}

// What the sign-in screen tells the player follows what the client does: a stream that drops while a sign-in waits is
// called back, the sign-in goes again on the new one, and however late the answer comes, it is the one shown.
TEST_F(ConnectionScreens, ASignInThatWaitsOutlivesACutAndALongSilence) {
    configuration.Set("defaultServerIp", "127.0.0.1");
    Launch();
    driver->Start();
    Do("await WelcomeLayout 120");
    AuthenticationManager::GetAuthenticationManager()->SetWeakToken("guest-token");
    WelcomeSceneLayout::FindWelcomeLayout()->OnTokenLoginButton();
    QObject locWatch;
    bool locIsErrorShown = false;
    QObject::connect(&engine::FrameLoop::Get(), &engine::FrameLoop::onFrame, &locWatch,
                     [&] { locIsErrorShown |= IsShown("WelcomeLayout.errorPanelLayout"); });
    const auto locAwaitCommand = [&](const QString& parName) {
        Until([&] { return !world.TakeCommands().filter(QRegularExpression("^" + parName + "\\b")).isEmpty(); });
    };
    locAwaitCommand("signIn");
    world.Send("$pong");
    Frames(3);

    world.Cut();
    Until([&] { return WorldConnection().reconnectionPanel->isVisible(); }, 5);
    locAwaitCommand("reconnectAccount");
    world.Send("$reconnectionSuccessful|lastSeqNum:-1");
    locAwaitCommand("signIn");
    Wait(30);
    EXPECT_FALSE(locIsErrorShown);
    EXPECT_TRUE(WorldConnection().IsConnected());
    world.Send("$signInFail|errorMessage:TOKEN_INVALID");
    Until([&] { return Shows(Localise("TOKEN_INVALID")); }, 2);
}

TEST_F(ConnectionScreens, AFoundGameServerIsJoined) {
    Begin();
    FindGameServer();
    Until([&] { return game.lines.contains("0|$playerReady|gameId:9|accountId:5|s:8589934592"); });
    Until([] { return !ApplicationManager::scheduler->RunningAction(); }, 1);
}

// Behind the versus splash the player has nothing to press: a match whose game server is never named, or that never
// starts once the seat is taken, must not keep it up.
TEST_F(ConnectionScreens, AMatchThatNeverStartsEndsInAMessageAndASignOut) {
    const std::pair<std::function<void()>, QString> CASES[]{
        {[&] { FindOpponent(); }, "No game server was named for the match"},
        {[&] {
             FindGameServer();
             Until([&] { return game.lines.contains("0|$playerReady|gameId:9|accountId:5|s:8589934592"); });
         },
         "The game server took the seat but did not start the match"}};
    for (const auto& [locReach, locWarning] : CASES) {
        Begin();
        locReach();
        Wait(25);
        EXPECT_FALSE(Shows("Your match could not be reached"))
            << "The servers get their time: " << locWarning.toStdString();
        Until([&] { return Shows("Your match could not be reached"); }, 10);
        Until([&] { return !root; }, 6);
        EXPECT_THAT(TakeLog(), Contains(locWarning));
    }
}

// A naming that has come counts, even while it waits behind a line that holds the scheduler for longer than that.
TEST_F(ConnectionScreens, AGameServerNamedBehindALongLineIsStillJoined) {
    Begin();
    FindOpponent();
    ApplicationManager::scheduler->QueueRoutine([]() -> engine::Routine { co_await engine::Seconds{40}; });
    world.Send(
        QString("$gameServerFound|gameId:9|gameServerIp:127.0.0.1|gameServerPort:%1|s:8589934592").arg(game.Port()));
    Until([&] { return game.lines.contains("0|$playerReady|gameId:9|accountId:5|s:8589934592"); }, 50);
    EXPECT_TRUE(root);
    EXPECT_FALSE(Shows("Your match could not be reached"));
    EXPECT_THAT(TakeLog(), Not(Contains("No game server was named for the match")));
}

TEST_F(ConnectionScreens, AGameServerThatIsMuteOrGoneEndsInAMessageAndASignOut) {
    game.doesWelcome = false;
    for (const bool locIsGone : {false, true}) {
        if (locIsGone)
            game.Stop();
        Begin();
        FindGameServer();
        Until([&] { return Shows("Your match could not be reached"); }, 7);
        Until([] { return !ApplicationManager::scheduler->RunningAction(); }, 1);
        Until([&] { return !root; }, 6);
    }
}

} // namespace
