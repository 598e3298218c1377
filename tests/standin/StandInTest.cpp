#include "standin/game/GameArea.h"
#include "standin/store/SampleData.h"
#include "support/JourneyTest.h"

#include <QTest>

namespace test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

/// A bare socket that speaks to the world server line by line.
struct RawClient {
    explicit RawClient(quint16 parPort) {
        socket.connectToHost("127.0.0.1", parPort);
        nonce = ReadUntil("$welcome").value(0).section("nonce:", 1);
    }

    void Send(const QString& parLine) { socket.write(parLine.toUtf8() + '\n'); }

    // Takes lines off the socket until one contains the text, and answers everything read in this
    // call, before and after the match. Those lines are gone for the next call. A timeout marks
    // the test as failed but still answers what came.
    QStringList ReadUntil(const QString& parText) {
        QStringList locLines;
        EXPECT_TRUE(QTest::qWaitFor([&] {
            while (socket.canReadLine())
                locLines.append(socket.readLine().trimmed());
            return !locLines.filter(parText).isEmpty();
        })) << parText.toStdString();
        return locLines;
    }

    QTcpSocket socket;
    QString nonce;
};

TEST(StandInTest, ResumingReplaysWhatWasMissedAndTakesEachCommandOnceInOrder) {
    const QTemporaryDir locFolder;
    standin::StandIn locServer(StandInSettings(locFolder.path()));
    locServer.On("echo", [](standin::Connection& parClient, auto&, const standin::Command& parCommand) {
        parClient.Send("$echo|" + parCommand.Text("text"));
    });
    RawClient locFirst(locServer.world.Port());
    locFirst.Send("0|$signUp");
    const QStringList locData = locFirst.ReadUntil("$signInSuccess");
    // The number stands before the first bar: "4|$signInSuccess" would give 4. The echo of "one"
    // comes later, so a client that claims this number has missed that echo.
    const int locLast = locData.last().section('|', 0, 0).toInt();
    locFirst.Send("1|$echo|text:one");
    locFirst.ReadUntil("one");
    locServer.world.CutAll();

    RawClient locSecond(locServer.world.Port());
    locSecond.Send("0|$reconnectAccount|weakToken:forged.token|nonce:" + locSecond.nonce);
    locSecond.ReadUntil("$reconnectionNotAllowed");
    locSecond.Send(QString("0|$reconnectAccount|weakToken:%1|nonce:%2|lastMsgNum:%3")
                       .arg(locData.first().section("token:", 1), locSecond.nonce, QString::number(locLast)));
    // Command 1 was taken before the cut, so 2 is the next one due. That leaves out 3 as too early
    // and 1 as a repeat, and only "two" is echoed.
    for (const char* locLine : {"3|$echo|text:early", "1|$echo|text:again", "2|$echo|text:two"})
        locSecond.Send(locLine);
    EXPECT_THAT(locSecond.ReadUntil("two"),
                ElementsAre("0|$reconnectionSuccessful|lastSeqNum:1", QString("%1|$echo|one").arg(locLast + 1),
                            QString("%1|$echo|two").arg(locLast + 2)));
    // The whole list is compared, so this also shows that command 3 was dropped and not kept for
    // later: had it run after 2, its echo would stand here too.
    locServer.Tick(3);
    EXPECT_THAT(locSecond.ReadUntil("$a"), ElementsAre("0|$a|s:2"));
}

TEST(StandInTest, AServerThatIsDownRefusesConnectionsAndKeepsItsPortForWhenItComesBack) {
    const QTemporaryDir locFolder;
    standin::StandIn locServer(StandInSettings(locFolder.path()));
    const quint16 locPort = locServer.world.Port();
    locServer.world.SetReachable(false);

    QTcpSocket locRefused;
    locRefused.connectToHost("127.0.0.1", locPort);
    EXPECT_TRUE(QTest::qWaitFor([&] { return locRefused.error() == QAbstractSocket::ConnectionRefusedError; }));
    // Another program's socket, such as one that connects out from the port, must not get it meanwhile.
    QTcpSocket locIntruder;
    EXPECT_FALSE(locIntruder.bind(QHostAddress::LocalHost, locPort, QAbstractSocket::DontShareAddress));

    locServer.world.SetReachable(true);
    EXPECT_EQ(locServer.world.Port(), locPort);
    RawClient locClient(locPort);
    EXPECT_FALSE(locClient.nonce.isEmpty());
}

TEST(StandInTest, SampleAccountsSurviveARestartWithLegalDecksOfCardsThatTheyOwn) {
    const QTemporaryDir locFolder;
    QString locToken;
    {
        // The inner block ends this server before the second one opens the same folder; only the
        // token outlives it.
        standin::StandIn locFirst(StandInSettings(locFolder.path()));
        locToken = locFirst.accounts.TokenFor(*locFirst.accounts.FindByName("tobin"));
    }
    standin::StandIn locServer(StandInSettings(locFolder.path()));
    ASSERT_EQ(locServer.accounts.byId.size(), 2);
    ASSERT_EQ(locServer.accounts.FindByToken(locToken), locServer.accounts.FindByName("Tobin"));
    for (const auto& [locId, locAccount] : locServer.accounts.byId) {
        EXPECT_EQ(locAccount.friends.size(), 1);
        EXPECT_EQ(locAccount.decks.size(), 3);
        for (const standin::Deck& locDeck : locAccount.decks) {
            EXPECT_EQ(std::accumulate(locDeck.cards.begin(), locDeck.cards.end(), 0), 30);
            // A card missing from the collection has the value 0, so even one copy of it fails.
            // With 2 owned and a limit of 3, a deck may hold 2.
            for (const auto& [locCard, locCount] : locDeck.cards.asKeyValueRange())
                EXPECT_LE(locCount,
                          std::min(locAccount.collection.value(locCard), locServer.cards.byId[locCard].MostCopies()));
        }
    }
}

/// A guest just signed up over a bare socket, who then plays the first quest against the simple opponent, answering
/// every query as that opponent would.
struct FirstMatchTest : testing::Test {
    FirstMatchTest() {
        client.Send("0|$signUp");
        client.ReadUntil("$signInSuccess");
    }
    static standin::Settings Guided(const QString& parFolder) {
        standin::Settings locSettings = StandInSettings(parFolder);
        // One of the tests below names the answers "5" and "7" outright, so it relies on matches
        // with this seed going alike.
        locSettings.seed = 1;
        locSettings.isFirstMatchGuided = true;
        return locSettings;
    }
    // The guest signed up last and is found as the highest id, so another sign-up in a test would
    // change who this is.
    standin::Account& Guest() { return server.accounts.byId.rbegin()->second; }

    /// Opens the quest and plays it to its end; answers the offer to skip with the command named, when there is one.
    /// Answers what the guest's client was told in the match.
    using Chooser = std::function<QString(standin::Match&)>;
    QStringList PlayTheQuest(
        const QString& parAnswer = {},
        const Chooser& parChoose = [](standin::Match& parMatch) { return parMatch.BestChoice().answer; }) {
        standin::Match& locMatch = server.Get<standin::GameArea>().Open(
            {.contestants = {standin::GameArea::Human(Guest(), Guest().decks.first().cards),
                             standin::GameArea::Bot("Brannoc", server.cards.MakeDeck({"red"}))},
             .gameMode = "SOLO_QUEST",
             .questId = 1,
             .doesBotYield = true});
        QStringList locLines;
        // Side 0 is the guest, the first contestant above. The handler refers to the local list,
        // so the match must send nothing after this method returns.
        locMatch.send = [&](int parSide, const QString& parLine) {
            if (parSide == 0)
                locLines.append(parLine);
        };
        locMatch.Receive(0, {"playerReady"});
        locMatch.Receive(0, {"mulliganTimerSet"});
        if (!parAnswer.isEmpty()) {
            client.ReadUntil("$skipTutorialPrompt|promptId:1|promptType:SKIP_TUTORIAL");
            // This is the guest's command number 1, and the server takes each number once. A test
            // can therefore pass an answer to only one of its calls; a second would need the next
            // number.
            client.Send("1|$" + parAnswer + "|promptId:1");
            const bool locIsSkipped = parAnswer == "acceptPrompt";
            // The answer goes through the socket while Receive acts at once, so its effect must
            // show before the mulligan is confirmed: the guidance has ended after a skip, or the
            // first hint has come after a refusal.
            EXPECT_TRUE(QTest::qWaitFor(
                [&] { return locIsSkipped ? !locMatch.IsGuiding() : !locLines.filter("~showText").isEmpty(); }));
        }
        locMatch.Receive(0, {"mulliganConfirm"});
        // The bound keeps a match that never ends from hanging the test. Ticks go on after the
        // match is over, because it closes only some time later.
        for (int locStep = 0; locStep < 5000 && !locMatch.IsClosed(); ++locStep) {
            if (!locMatch.IsOver() && locMatch.ActiveSide() == 0)
                locMatch.Receive(0, {"gameReply", {{"gameObjectId", parChoose(locMatch)}}});
            locMatch.Tick(1);
        }
        EXPECT_TRUE(locMatch.IsClosed());
        turns = locMatch.TurnCount();
        return locLines;
    }

    /// The text keys shown, in order.
    static QStringList Hints(const QStringList& parLines) {
        QStringList locKeys;
        for (const QString& locLine : parLines.filter(QRegularExpression("^~showText\\|")))
            locKeys << locLine.section('|', 2, 2);
        return locKeys;
    }

    // The order of these members matters: the server needs the folder and the client needs the
    // server's port. They go in reverse, so the folder is removed last.
    QTemporaryDir folder;
    standin::StandIn server{Guided(folder.path())};
    RawClient client{server.world.Port()};
    int turns = 0;
};

TEST_F(FirstMatchTest, TheFirstMatchIsGuidedStepByStepAndTheSecondIsNot) {
    const QStringList locFirst = PlayTheQuest("refusePrompt");
    EXPECT_THAT(Hints(locFirst), ElementsAre("TUTORIAL_MULLIGAN", "TUTORIAL_BUILD_LAND", "TUTORIAL_PLAY_CARD",
                                             "TUTORIAL_GAIN_QUORIN", "TUTORIAL_FIRST_ATTACK"));
    EXPECT_THAT(locFirst.filter("~showText||"), ElementsAre("~showText||TUTORIAL_MULLIGAN|HINT|0|0|0"));
    EXPECT_THAT(locFirst.filter("~setObjective"), ElementsAre("~setObjective|TUTORIAL_OBJECTIVE"));
    // A hint beside something goes once the player has done what it asks. The card and the creature are also the
    // only answers that the client lets through meanwhile.
    QMap<QString, QString> locTargets;
    // The pattern wants something between the first two bars, which leaves out the mulligan hint
    // with its empty target. Five hints less that one make four.
    for (const QString& locLine : locFirst.filter(QRegularExpression("^~showText\\|[^|]")))
        locTargets.insert(locLine.section('|', 2, 2), locLine.section('|', 1, 1));
    ASSERT_THAT(locTargets, SizeIs(4));
    EXPECT_EQ(locTargets["TUTORIAL_BUILD_LAND"], "forestButton") << "The starter deck is green";
    EXPECT_EQ(locTargets["TUTORIAL_GAIN_QUORIN"], "quorinGainButton");
    // The pattern has to match a whole line, hence its ending. A hint that is never hidden gives
    // -1 on the left and fails, as no index is below that.
    for (const QString& locTarget : locTargets)
        EXPECT_GT(locFirst.lastIndexOf("~hideText|" + locTarget),
                  locFirst.indexOf(QRegularExpression("~showText\\|" + locTarget + "\\|.*")))
            << locTarget.toStdString();
    // The filter would also let through the bare "~hintPossibleAnswers" that releases the player,
    // so this shows that none is sent when the hinted answers are given.
    EXPECT_THAT(locFirst.filter("~hintPossibleAnswers"),
                ElementsAre("~hintPossibleAnswers|" + locTargets["TUTORIAL_PLAY_CARD"],
                            "~hintPossibleAnswers|" + locTargets["TUTORIAL_FIRST_ATTACK"]));
    EXPECT_TRUE(locFirst.last().startsWith("$stopGame")) << "The opponent gives up once the lessons are over";

    const QStringList locSecond = PlayTheQuest();
    EXPECT_THAT(Hints(locSecond), IsEmpty());
    EXPECT_THAT(locSecond.filter("~setObjective"), IsEmpty());
    EXPECT_THAT(locSecond.filter("~hintPossibleAnswers"), IsEmpty());
    EXPECT_EQ(turns, 2) << "The opponent gives up as its first turn begins";
}

// A player who never plays the hinted card is not held to it past the turn.
TEST_F(FirstMatchTest, AHintedAnswerThatIsNotGivenIsReleasedAtTheEndOfTheTurn) {
    const QStringList locLines = PlayTheQuest("refusePrompt", [](standin::Match& parMatch) {
        // Answer "5" is preferred to "7" when both are open; with neither, the usual best choice
        // keeps the match going.
        for (const QString locAnswer : {"5", "7"})
            if (std::ranges::count(parMatch.OpenChoices(), locAnswer, &standin::Match::Choice::answer))
                return locAnswer;
        return parMatch.BestChoice().answer;
    });
    const qsizetype locHinted = locLines.indexOf(QRegularExpression("~hintPossibleAnswers\\|\\d+"));
    ASSERT_GE(locHinted, 0);
    // This search compares whole lines, so it finds the bare release and passes over the hint with
    // an id at the same index. A missing release gives -1 and fails the next check.
    const qsizetype locReleased = locLines.indexOf("~hintPossibleAnswers", locHinted);
    EXPECT_GT(locReleased, locHinted);
    EXPECT_LT(locReleased, locLines.indexOf(QRegularExpression("~newTurn\\|.*"), locHinted));
}

// The offer says that a skip passes over the lessons of the prologue as well.
TEST_F(FirstMatchTest, ASkipEndsTheGuidanceAndThePrologue) {
    const QStringList locLines = PlayTheQuest("acceptPrompt");
    EXPECT_THAT(Hints(locLines), IsEmpty());
    EXPECT_THAT(locLines.filter("~setObjective"), IsEmpty());
    EXPECT_EQ(turns, 2) << "The opponent gives up as its first turn begins";
    EXPECT_EQ(Guest().completedQuests, standin::PROLOGUE_QUESTS);
    const QStringList locWorld = client.ReadUntil("$featureReward");
    EXPECT_THAT(locWorld.filter("|$sset|id:5|t:COMPLETED_QUEST|"), SizeIs(1)) << "The client is told";
}

} // namespace
} // namespace test
