/*
 * Plays the client against a scripted world server and game server, and checks what the player
 * sees when one of them is away, mute or gone. Begin connects a guest account and must run first;
 * FindGameServer then completes the sign-in and announces a match.
 */
#include "core/actions/Scheduler.h"
#include "core/app/ApplicationManager.h"
#include "core/net/account/AuthenticationManager.h"
#include "core/screens/SceneLayout.h"
#include "support/ScriptedServer.h"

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
        // The match scene is loaded to the end before the world server names the game server.
        const auto locLoad =
            root->StartRoutine(SceneLayout::LoadUntilInitialised(SceneLayout::SceneType::INGAME, false));
        Until([&] { return !locLoad.IsRunning(); });
        world.Send(QString("$gameServerFound|gameId:9|gameServerIp:127.0.0.1|gameServerPort:%1|s:8589934592")
                       .arg(game.Port()));
    }

    // Matches part of a text, so a message can be recognised by its opening words.
    bool Shows(const QString& parText) { return !Texts().filter(parText).isEmpty(); }

    // Turns null once the application manager is destroyed, which is how the tests notice that a
    // sign-out has torn the game down.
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
    // Twenty seconds is within the limit, so the client reconnects and nobody is signed out.
    Until([&] { return !locPanel->isVisible(); }, 4);

    world.Stop();
    // The panel must still stand after 39 seconds and be gone at most 5 later, which puts the
    // limit between 39 and 44.
    Wait(39);
    EXPECT_TRUE(locPanel->isVisible());
    Until([&] { return !locPanel->isVisible(); }, 5);
    Wait(1);
    EXPECT_TRUE(Shows("The connection to the server was lost"));
    Shot("connection-lost");
    Until([&] { return !root; }, 5);
}

// The panel covers the whole screen and has nothing to close it: a place that comes with no sign-in waiting for its
// turn (here there is no sign-in screen at all, and then the sign-in is complete, as in a match) must not stand over
// what the player is doing.
TEST_F(ConnectionScreens, NoQueuePanelWithoutASignInWaiting) {
    Begin();
    for (const bool locIsSignedIn : {false, true}) {
        SCOPED_TRACE(locIsSignedIn);
        if (locIsSignedIn)
            AuthenticationManager::CompleteSignIn();
        Feed("$connectionQueueProgress|index:12");
        EXPECT_FALSE(IsShown("ConnectionQueueProgressLayout"));
        EXPECT_FALSE(ApplicationManager::scheduler->RunningAction());
    }
}

TEST_F(ConnectionScreens, AFoundGameServerIsJoined) {
    Begin();
    FindGameServer();
    // The account id comes from Begin, the other two values from the found message. The last one
    // exceeds 32 bits, so it must not be narrowed on the way.
    Until([&] { return game.lines.contains("0|$playerReady|gameId:9|accountId:5|s:8589934592"); });
    Until([] { return !ApplicationManager::scheduler->RunningAction(); }, 1);
}

TEST_F(ConnectionScreens, AGameServerThatIsMuteOrGoneEndsInAMessageAndASignOut) {
    game.doesWelcome = false;
    for (const bool locIsGone : {false, true}) {
        if (locIsGone)
            game.Stop();
        // Each pass needs a new game, since the previous one ended with its application manager
        // destroyed. The first pass meets a server that never welcomes the client, the second one
        // that is stopped.
        Begin();
        FindGameServer();
        Until([&] { return Shows("Your match could not be reached"); }, 7);
        Until([] { return !ApplicationManager::scheduler->RunningAction(); }, 1);
        Until([&] { return !root; }, 6);
    }
}

} // namespace
