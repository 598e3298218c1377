/*
 * Runs the client's world and game connections against scripted servers and checks what crosses
 * the wire: how lines are split and numbered, how sent commands are kept for a resume, and when a
 * lost connection ends in a reconnection or a sign-out. Each line starts with a sequence number;
 * commands that count run from 0 upwards, while heartbeats and other unnumbered lines carry 0 as
 * well. After a drop the client waits for the server's welcome, asks to resume with the last
 * number it received, and resends what was not acknowledged. A sign-out shows as the application's
 * root object being destroyed.
 */
#include "FakeMatch.h"
#include "app/ApplicationManager.h"
#include "engine/scene/Stage.h"
#include "engine/time/FrameLoop.h"
#include "link/actions/Scheduler.h"
#include "link/net/GameNetworkManager.h"
#include "link/net/Secrets.h"
#include "link/net/WorldNetworkManager.h"
#include "link/net/account/AuthenticationManager.h"
#include "support/ScriptedServer.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace Kestrom;
using namespace testing;

namespace {

MATCHER_P(Has, parText, "") {
    return arg.contains(parText);
}

class Connection : public test::ScriptedTest {
protected:
    void SetUp() override {
        StartGame();
        root = ApplicationManager::applicationManager;
        link = ApplicationManager::worldNetworkManager;
        // Set before connecting, because the weak token is what the client later identifies itself
        // with when it asks to resume the session.
        AuthenticationManager::GetAuthenticationManager()->SetWeakToken("guest-token");
        ConnectWorld();
    }

    /// Only a connection that has had a numbered line is worth resuming.
    void BeginSession(test::ScriptedServer& parServer) {
        parServer.Send("$pong");
        Frames(3);
    }

    // Account and secret are filled in before connecting, since the request to resume a match
    // sends both. BeginSession then gives the connection a received line, without which a drop
    // would not be followed by a reconnection.
    GameNetworkManager& JoinGame() {
        auto& locLink = *engine::AddComponent<GameNetworkManager>(root);
        locLink.reconnectionPanel = Create("Item { visible: false }");
        locLink.accountId = 5;
        locLink.secret = 987654321;
        ConnectGame();
        BeginSession(game);
        return locLink;
    }

    // These pointers turn null when their objects are destroyed, which is how the tests notice a
    // sign-out.
    QPointer<ApplicationManager> root;
    QPointer<WorldNetworkManager> link;
};

TEST_F(Connection, LinesCutAtAnyByteArriveWhole) {
    // Keeps the server quiet, so that no line of its own lands between the two halves.
    world.doesKeepAlive = false;
    // The warning about an unknown name shows the name as it arrived.
    const QByteArray locBytes = "7|\"é€😀\"|a\n0|$refreshNonce|n:\"9\"\n";
    // The characters of the name take 2, 3 and 4 bytes, so some cuts fall inside a character. Both
    // halves hold at least one byte.
    for (int locCut = 1; locCut < locBytes.size(); ++locCut) {
        // Resetting the nonce makes the 9 below proof that this round's second line arrived, not a
        // remnant of the round before.
        link->RefreshNonce(0);
        TakeLog();
        world.SendBytes(locBytes.first(locCut));
        Frames(2);
        world.SendBytes(locBytes.sliced(locCut));
        Until([&] { return link->accountConnectionNonce == 9; }, 1);
        EXPECT_THAT(TakeLog(), ElementsAre("Command é€😀 does not exist !")) << locCut;
    }
}

TEST_F(Connection, ABadNumberCostsTheRestOfItsReadAndABadFormatTheConnection) {
    world.doesKeepAlive = false;
    // All three lines come in one read: 1 is obeyed, x is no number, and the line with 2 is
    // dropped along with it. The connection stays, so the 3 sent later is obeyed.
    world.SendBytes("0|$refreshNonce|n:1\nx|$refreshNonce|n:111\n0|$refreshNonce|n:2\n");
    Until([&] { return !TakeLog().filter("Invalid sequence number: x|$refreshNonce|n:***").isEmpty(); });
    Frames(3);
    EXPECT_EQ(link->accountConnectionNonce, 1) << "The lines after the bad one came in the same read";
    world.SendBytes("0|$refreshNonce|n:3\n");
    Until([&] { return link->accountConnectionNonce == 3; });
    EXPECT_TRUE(link->IsConnected());

    // A line without any separator is a format error: it closes the connection, and the 4 behind
    // it is not obeyed.
    world.SendBytes("12\n0|$refreshNonce|n:4\n");
    Until([&] { return !link->IsConnected(); });
    Wait(5);
    EXPECT_THAT(TakeLog(), Contains("Invalid command format: 12"));
    EXPECT_EQ(link->accountConnectionNonce, 3);
    EXPECT_EQ(world.connectionCount, 1) << "Nothing numbered was received, so there is nothing to resume";
}

// A burst is read a little each frame, so that the frames go on while it comes in.
TEST_F(Connection, ABurstIsSpreadOverFrames) {
    world.doesKeepAlive = false;
    constexpr int FIRST = 100001, LAST = 100400;
    QByteArray locBurst;
    for (int locNonce = FIRST; locNonce <= LAST; ++locNonce)
        locBurst += "0|$refreshNonce|n:" + QByteArray::number(locNonce) + "\n";
    world.SendBytes(locBurst);
    Until([&] { return link->accountConnectionNonce >= FIRST; });
    int locFrames = 1;
    for (; link->accountConnectionNonce < LAST && locFrames < 100; ++locFrames)
        Frames(1);
    EXPECT_EQ(link->accountConnectionNonce, LAST);
    EXPECT_GE(locFrames, locBurst.size() / 1024) << "At most 1024 bytes are read in a frame";
}

TEST_F(Connection, NumbersCommandsAndSendsHeartbeats) {
    // The number received last counts, not the highest: 5 replaces 7, and 0 marks an unnumbered
    // line and changes nothing. The next heartbeat therefore reports s:5.
    world.SendBytes("7|$pong\n5|$pong\n0|$pong\n");
    // Parameters pile up until a command is sent, which takes them along and leaves none for the
    // next: "aside" and "second" go out bare.
    link->AppendParameter("id", 42);
    link->AppendParameter("flag", true);
    link->AppendParameter("mode", InstanceMode::dev);
    link->SendCommand("first");
    link->SendNonSequencedCommand("aside");
    link->SendCommand("second");
    // Long enough for one more heartbeat after the one sent on connecting, and too short for a
    // third.
    Wait(10.5);
    EXPECT_THAT(world.lines, ElementsAre("0|$a|cc:0|afk:0|s:0", "0|$first|id:42|flag:1|mode:dev", "0|$aside",
                                         "1|$second", "0|$a|cc:0|afk:0|s:5"));
}

TEST_F(Connection, TypedTextCannotForgeParametersOrCommands) {
    // The separator and both line-break characters are refused. The whole command is dropped, not
    // just the parameter.
    for (const char* locText : {"a|admin:1", "a\n9|$deleteDeck", "a\rb"}) {
        link->AppendParameter("name", locText);
        link->SendCommand("nameDeck");
        EXPECT_THAT(TakeLog(), Contains(Has("nameDeck not sent")));
    }
    link->SendCommand("saveDeck");
    EXPECT_THAT(SentTo(world), ElementsAre("saveDeck"));
    // Number 0 and no name parameter: the three refused commands used up no numbers and left
    // nothing behind for this one.
    EXPECT_EQ(world.lines.last(), "0|$saveDeck");
}

TEST_F(Connection, EncryptsEachCommandWithAFreshKey) {
    for (int locTime = 0; locTime < 2; ++locTime) {
        // With its name and separator this command is exactly 16 bytes long. The encrypted part
        // has 64 hex digits, or 32 bytes, so a text of that length still grows.
        link->AppendParameter("k", "sixteen");
        link->SendEncryptedCommand("signIn");
    }
    EXPECT_THAT(SentTo(world), ElementsAre("signIn|k:sixteen", "signIn|k:sixteen"));
    EXPECT_THAT(world.lines.last().toStdString(), MatchesRegex(R"(1\|\$@[0-9A-F]{256}\|[0-9A-F]{64})"));
    EXPECT_NE(world.lines.last().section('|', 2), world.lines.value(1).section('|', 2));
}

TEST_F(Connection, WithoutAKeyOnlyEncryptedCommandsFail) {
    test::WriteFile(configuration.Text("certificate"), "no certificate");
    StartGame();
    ConnectWorld();
    WorldConnection().AppendParameter("token", "private");
    // The failed send must also discard the token parameter. Otherwise the unencrypted command
    // that follows would carry it in the open, and SentTo would show more than "plain".
    EXPECT_THROW(WorldConnection().SendEncryptedCommand("signIn"), engine::Failure);
    WorldConnection().SendCommand("plain");
    EXPECT_THAT(SentTo(world), ElementsAre("plain"));

    configuration.Set("certificate", "");
    StartGame();
    EXPECT_NO_THROW(WorldConnection().SendEncryptedCommand("signIn")) << "The packaged certificate holds a key";
}

TEST_F(Connection, ResumesWithExactlyTheUnacknowledgedCommands) {
    for (const char* locName : {"c0", "c1", "c2"})
        link->SendCommand(locName);
    link->SendEncryptedCommand("c3");
    // The server confirms numbers up to 1, which takes c0 and c1 off the list of commands to
    // resend.
    world.Send("$a|s:1");
    Frames(3);
    // Kept to check that the resend repeats this line as it was, instead of encrypting the command
    // anew.
    const QString locEncrypted = world.lines.last();
    world.TakeCommands();

    world.Stop();
    Until([&] { return !link->IsConnected(); }, 1);
    // Sent while offline, it still gets number 4 and joins the commands to resend.
    link->SendCommand("c4");
    Wait(7);
    world.Listen();
    Until([&] { return link->isConnectionInitialised; });
    EXPECT_THAT(SentTo(world), ElementsAre("reconnectAccount|weakToken:guest-token|nonce:4242|lastMsgNum:1"));
    EXPECT_TRUE(world.lines.last().startsWith("0|$@"));

    world.lines.clear();
    // The server claims to have seen just number 0, but c1 was confirmed earlier and is gone, so
    // the resend starts at 2. The later claim of 3 leaves c4 alone.
    world.Send("$reconnectionSuccessful|lastSeqNum:0");
    Frames(5);
    EXPECT_THAT(world.lines, ElementsAre("2|$c2", locEncrypted, "4|$c4"));
    world.lines.clear();
    world.Send("$reconnectionSuccessful|lastSeqNum:3");
    Frames(5);
    EXPECT_THAT(world.lines, ElementsAre("4|$c4"));
    EXPECT_EQ(world.connectionCount, 2);
}

TEST_F(Connection, SilenceIsAnIssueButAStayInTheBackgroundIsNot) {
    Wait(15);
    world.doesKeepAlive = false;
    // This is the last line from the server; the silence is counted from here.
    world.Send("$pong");
    Wait(9.5);
    // Regaining focus after 9.5 silent seconds sends a ping and allows a fresh wait. The
    // connection still stands 2.8 seconds later and is replaced within the 2 seconds after that.
    emit engine::Stage::Get().onFocusChanged(true);
    EXPECT_THAT(SentTo(world), ElementsAre("ping"));
    Wait(2.8);
    EXPECT_EQ(world.connectionCount, 1);
    Until([&] { return world.connectionCount == 2; }, 2);
}

TEST_F(Connection, SignsOutWhenTheServerNeverWelcomesItBack) {
    BeginSession(world);
    world.doesWelcome = false;
    world.Cut();
    Wait(7.5);
    EXPECT_TRUE(root);
    Until([&] { return !root; }, 5);
    // The request to resume contains the nonce from the welcome, so without a welcome nothing may
    // have been sent.
    EXPECT_THAT(world.TakeCommands(), IsEmpty());
}

TEST_F(Connection, AReconnectionThatDropsBeforeItsWelcomeTriesAgain) {
    // In a match a hang-up waits for the lines before it, so the dropped stream lingers until the wait for the welcome
    // ends.
    for (const bool locIsInMatch : {false, true}) {
        SCOPED_TRACE(locIsInMatch);
        std::optional<test::FakeMatch> locMatch;
        bool locIsMatchOver = false;
        if (locIsInMatch) {
            locMatch.emplace();
            // Keeps the scheduler busy, as a match does. The routine refers to local variables, so
            // it is released and given two frames to finish before they go out of scope.
            ApplicationManager::scheduler->QueueRoutine(
                [&]() -> engine::Routine { co_await engine::WaitUntil([&] { return locIsMatchOver; }); });
        }
        BeginSession(world);
        world.doesWelcome = false;
        const int locConnections = world.connectionCount;
        world.Cut();
        Until([&] { return world.connectionCount == locConnections + 1; }, 12);
        // Switched on before the cut, so that the next attempt is the first to be welcomed. The
        // attempt before it got no welcome and sent nothing, hence a single request to resume.
        world.doesWelcome = true;
        world.Cut();
        Until([&] { return link->isConnectionInitialised; }, 20);
        EXPECT_THAT(SentTo(world), ElementsAre(Has("reconnectAccount")));
        // Leaves time for a sign-out that the dropped attempt might still have pending.
        Wait(5);
        ASSERT_TRUE(root);
        locIsMatchOver = true;
        Frames(2);
    }
}

TEST_F(Connection, SignsOutWithoutATokenToReconnectWith) {
    BeginSession(world);
    AuthenticationManager::GetAuthenticationManager()->DestroyToken(AuthenticationManager::TokenType::WEAK);
    world.Cut();
    // Much sooner than the sign-out after a missing welcome: without a token there is nothing to
    // wait for.
    Until([&] { return !root; }, 2.5);
}

TEST_F(Connection, AMatchOutlivesTheWorldConnectionButNotItsOwn) {
    const test::FakeMatch locMatch;
    GameNetworkManager& locGame = JoinGame();
    // Outside a match this refusal would matter at once; during one the client neither calls the
    // world server back nor signs out.
    world.Send("$reconnectionNotAllowed");
    world.Cut();
    Wait(5);
    ASSERT_TRUE(root);
    EXPECT_EQ(world.connectionCount, 1);
    link->AttemptToReconnect();
    world.Stop();
    // Even an attempt started by hand may fail for 50 seconds without ending the match.
    Wait(50);
    ASSERT_TRUE(root);

    game.Cut();
    Until([&] { return locGame.reconnectionPanel->isVisible(); }, 1);
    Until([&] { return !locGame.reconnectionPanel->isVisible(); }, 1);
    EXPECT_THAT(SentTo(game), ElementsAre("reconnectPlayer|gameId:77|accountId:5|s:987654321|lastMsgNum:1"));
    EXPECT_THAT(game.lines, Contains("0|$a|s:1"));
    // The same refusal on the match's own connection does sign the client out.
    game.Send("$reconnectionNotAllowed");
    Until([&] { return !root; }, 2.5);
}

TEST_F(Connection, AServerThatHangsUpWhileTheMatchsEndIsPlayedIsNotCalledBack) {
    test::FakeMatch locMatch;
    GameNetworkManager& locGame = JoinGame();
    // Stands for the end of the match being played for 4 seconds. The hang-up is handled after it,
    // and by then the match counts as ended, so no reconnection starts.
    ApplicationManager::scheduler->QueueRoutine([&]() -> engine::Routine {
        co_await engine::Seconds{4};
        locMatch.hasGameEnded = true;
    });
    game.Cut();
    Wait(6);
    EXPECT_FALSE(locGame.IsConnected());
    EXPECT_EQ(game.connectionCount, 1);

    locGame.SendPlayerReady(77);
    EXPECT_THAT(TakeLog(),
                Contains("Network not connected cannot send command playerReady|gameId:77|accountId:5|s:***"));
}

TEST_F(Connection, AServerThatNeverAnswersTheConnectionLeavesTheFramesRunning) {
    // A listener whose queue is full drops the next request: that connection waits for minutes.
    const int locListener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in locAddress{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    socklen_t locSize = sizeof(locAddress);
    // Port 0 lets the system pick a free port, and getsockname reads back which one, so it has to
    // come after bind.
    ASSERT_TRUE(bind(locListener, reinterpret_cast<sockaddr*>(&locAddress), locSize) == 0 &&
                listen(locListener, 0) == 0 &&
                getsockname(locListener, reinterpret_cast<sockaddr*>(&locAddress), &locSize) == 0);
    // Fills the queue of the listener, which accepts nothing. It has to stay open until the end of
    // the test.
    QTcpSocket locQueued;
    locQueued.connectToHost("127.0.0.1", ntohs(locAddress.sin_port));
    ASSERT_TRUE(locQueued.waitForConnected(2000));

    link->StopListening();
    link->worldPort = ntohs(locAddress.sin_port);
    link->StartRoutine(link->Connect());
    const qint64 locFrames = engine::FrameLoop::Get().FrameCount();
    Wait(2);
    // A connect that blocked the thread would let hardly a frame through in these 2 seconds.
    EXPECT_GT(engine::FrameLoop::Get().FrameCount() - locFrames, 30);
    EXPECT_FALSE(link->IsConnected());
    EXPECT_THAT(TakeLog(), IsEmpty()) << "The connection is still being made";
    close(locListener);
}

TEST_F(Connection, AWelcomeInitialisesTheConnectionThatItNames) {
    auto& locGame = *engine::AddComponent<GameNetworkManager>(root);
    // The source is matched with its exact case: "gameserver" is logged and initialises nothing.
    Feed("$welcome|source:gameserver");
    EXPECT_THAT(TakeLog(), Contains(Has("gameserver")));
    EXPECT_FALSE(locGame.isConnectionInitialised);
    Feed("$welcome|nonce:1|instanceMode:dev|source:GameServer");
    EXPECT_TRUE(locGame.isConnectionInitialised);
    EXPECT_EQ(locGame.serverInstanceMode, InstanceMode::dev);
    // The nonce in the game server's welcome was 1; the world connection has to keep its own.
    EXPECT_EQ(link->accountConnectionNonce, world.NONCE);
}

TEST(Secrets, AreMaskedAndNothingElseIs) {
    const QString locDigest(40, 'a');
    // Names are matched whole: coins, status and min end in s or n but keep their values, although
    // s is masked. The path digest and the dotted token are recognised by their form, without a
    // name in front.
    const std::pair<QString, QString> locCases[] = {
        {"signIn|weakToken:abc|token:d.e|clientVersion:1", "signIn|weakToken:***|token:***|clientVersion:1"},
        {"changePassword|newPassword:x|s:-12", "changePassword|newPassword:***|s:***"},
        {"GET /token/Maren/" + locDigest, "GET /token/Maren/***"},
        {"\"eyJhbGc.eyJzdWI.c2ln\" is no int", "\"***\" is no int"},
        {"$set|coins:12|status:GUEST|min:3", "$set|coins:12|status:GUEST|min:3"},
    };
    for (const auto& [locText, locMasked] : locCases)
        EXPECT_EQ(MaskSecrets(locText), locMasked);
}

} // namespace
