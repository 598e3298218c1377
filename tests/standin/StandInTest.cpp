#include "support/JourneyTest.h"

#include <QTest>

namespace test {
namespace {

using testing::ElementsAre;

/// A bare socket that speaks to the world server line by line.
struct RawClient {
    explicit RawClient(quint16 parPort) {
        socket.connectToHost("127.0.0.1", parPort);
        nonce = ReadUntil("$welcome").value(0).section("nonce:", 1);
    }

    void Send(const QString& parLine) { socket.write(parLine.toUtf8() + '\n'); }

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
    const int locLast = locData.last().section('|', 0, 0).toInt();
    locFirst.Send("1|$echo|text:one");
    locFirst.ReadUntil("one");
    locServer.world.CutAll();

    RawClient locSecond(locServer.world.Port());
    locSecond.Send("0|$reconnectAccount|weakToken:forged.token|nonce:" + locSecond.nonce);
    locSecond.ReadUntil("$reconnectionNotAllowed");
    locSecond.Send(QString("0|$reconnectAccount|weakToken:%1|nonce:%2|lastMsgNum:%3")
                       .arg(locData.first().section("token:", 1), locSecond.nonce, QString::number(locLast)));
    for (const char* locLine : {"3|$echo|text:early", "1|$echo|text:again", "2|$echo|text:two"})
        locSecond.Send(locLine);
    EXPECT_THAT(locSecond.ReadUntil("two"),
                ElementsAre("0|$reconnectionSuccessful|lastSeqNum:1", QString("%1|$echo|one").arg(locLast + 1),
                            QString("%1|$echo|two").arg(locLast + 2)));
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
            for (const auto& [locCard, locCount] : locDeck.cards.asKeyValueRange())
                EXPECT_LE(locCount,
                          std::min(locAccount.collection.value(locCard), locServer.cards.byId[locCard].MostCopies()));
        }
    }
}

} // namespace
} // namespace test
