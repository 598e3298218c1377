#include "support/ClientTest.h"

#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>

namespace {

using testing::Contains;

/// A built program, waited on line by line.
struct Program {
    explicit Program(const QString& parHome) {
        QProcessEnvironment locEnvironment = QProcessEnvironment::systemEnvironment();
        for (const char* locVariable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"})
            locEnvironment.insert(locVariable, parHome);
        process.setProcessEnvironment(locEnvironment);
        process.setProcessChannelMode(QProcess::SeparateChannels);
        process.setStandardErrorFile(parHome + "/log.txt");
    }
    ~Program() {
        process.closeWriteChannel();
        process.terminate();
        if (!process.waitForFinished(20'000))
            process.kill();
    }
    void Start(const QString& parName, const QStringList& parArguments) {
        process.start(QCoreApplication::applicationDirPath() + '/' + parName, parArguments);
        if (!process.waitForStarted())
            throw engine::Failure("cannot start " + parName);
    }
    QString ReadLine(int parMilliseconds = 200'000) {
        while (!process.canReadLine())
            if (!process.waitForReadyRead(parMilliseconds))
                throw engine::Failure("no answer from " + process.program());
        return QString(process.readLine()).trimmed();
    }

    QProcess process;
};

/// One player's client, driven by the driver's commands.
struct Player : Program {
    Player(const QString& parName, const QString& parHome) : Program(parHome), name(parName) {}

    /// The answer's value; a failure fails the test.
    QJsonValue Do(const QString& parLine) {
        const QJsonObject locAnswer = Ask(parLine);
        EXPECT_TRUE(locAnswer["ok"].toBool())
            << qPrintable(name + ": " + parLine + ": " + locAnswer["error"].toString());
        return locAnswer["value"];
    }
    QJsonObject Ask(const QString& parLine) {
        process.write(parLine.toUtf8() + '\n');
        return QJsonDocument::fromJson(ReadLine().toUtf8()).object();
    }
    bool IsShown(const QString& parTarget) { return Ask("await " + parTarget + " 0.05")["ok"].toBool(); }
    QStringList Texts(const QString& parTarget) { return Do("texts " + parTarget).toVariant().toStringList(); }
    void AwaitState(const QString& parState) {
        for (int locTry = 0; locTry < 600 && Do("state").toString() != parState; ++locTry)
            Do("wait 0.2");
        ASSERT_EQ(Do("state").toString(), parState) << qPrintable(name);
        Do("wait 1.5");
    }
    void Fill(const QString& parTarget, const QString& parText) {
        Do("click " + parTarget);
        Do("key Ctrl+A");
        Do("type " + parText);
    }

    QString name;
};

/// The built stand-in and two built clients, each in its own process and folders, on real time.
struct TwoPlayersJourney : testing::Test {
    TwoPlayersJourney() {
        server.Start("quorin-standin", {"--data", folder.filePath("standin"), "--free-ports", "--no-dailies"});
        static const QRegularExpression ACCOUNT("^Sample account: (\\w+), password: (\\S+)$");
        for (QString locLine; !locLine.startsWith("Client configuration:");) {
            locLine = server.ReadLine(60'000);
            if (const QRegularExpressionMatch locMatch = ACCOUNT.match(locLine); locMatch.hasMatch())
                passwords[locMatch.captured(1)] = locMatch.captured(2);
        }
        for (Player* locPlayer : {&maren, &tobin})
            locPlayer->Start("quorin-drive",
                             {"--config", folder.filePath("standin/client.ini"), "--size", "1280x720", "--realtime"});
    }
    QString Home(const QString& parName) {
        const QString locPath = folder.filePath(parName);
        QDir().mkpath(locPath);
        return locPath;
    }

    /// Sign-in, Play, Battle, and the first deck, by real clicks.
    void OpenDeckSelection(Player& parPlayer) {
        parPlayer.Do("await WelcomeLayout 120");
        parPlayer.AwaitState("WelcomeState");
        for (const char* locStep : {"connectWithAnotherAccountButton", "alreadyHaveAnAccountButton"})
            if (const QString locButton = QString("WelcomeLayout.") + locStep; parPlayer.IsShown(locButton))
                parPlayer.Do("click " + locButton);
        parPlayer.Fill("WelcomeLayout.userNameInputField", parPlayer.name);
        parPlayer.Fill("WelcomeLayout.passwordInputField", passwords.value(parPlayer.name));
        parPlayer.Do("click WelcomeLayout.firstConnectionLoginButton");
        parPlayer.AwaitState("HomeState");
        parPlayer.Do("click TopBarLayout.playButton");
        parPlayer.AwaitState("PlayMenuState");
        parPlayer.Do("click battleButton");
        parPlayer.AwaitState("DeckSelectionState");
    }
    /// What the player sees of a side: its orb's life, then the name, lands and quorin of its panel.
    static QStringList Side(Player& parPlayer, bool parIsOwn) {
        QStringList locSeen = parPlayer.Texts(parIsOwn ? "playerOrb" : "rivalOrb");
        const QStringList locPanel =
            parPlayer.Texts(parIsOwn ? "IngameLayout.playerGameInfoPanel" : "IngameLayout.opponentGameInfoPanel");
        // Without the "You" or "Rival" that follows the name.
        return locSeen << locPanel.value(0) << locPanel.mid(2);
    }
    /// Each side as its owner sees it and as the other does, once the two have caught up (within 30 s).
    void ExpectTheSameBoard() {
        for (int locTry = 0; locTry < 60; ++locTry) {
            if (Side(maren, true) == Side(tobin, false) && Side(tobin, true) == Side(maren, false))
                break;
            maren.Do("wait 0.5");
        }
        EXPECT_EQ(Side(maren, true), Side(tobin, false));
        EXPECT_EQ(Side(tobin, true), Side(maren, false));
    }

    QTemporaryDir folder;
    QMap<QString, QString> passwords;
    Program server{Home("standin")};
    Player maren{"Maren", Home("Maren")}, tobin{"Tobin", Home("Tobin")};
};

TEST_F(TwoPlayersJourney, TwoClientsPlayEachOtherAndAgreeOnTheBoardToTheEnd) {
    OpenDeckSelection(maren);
    OpenDeckSelection(tobin);
    // Together, so that the stand-in pairs them before either meets its simple opponent.
    maren.Do("click searchButton");
    tobin.Do("click searchButton");
    for (Player* locPlayer : {&maren, &tobin}) {
        locPlayer->AwaitState("IngameState");
        locPlayer->Do("await text:Confirm 60");
    }
    EXPECT_EQ(Side(maren, false).value(1), "Tobin") << "Each plays the other, not the simple opponent";
    maren.Do("click text:Confirm");
    tobin.Do("click text:Confirm");

    // Two turns each, a draw or a gain of quorin and the end of the turn, by whichever player's turn it is.
    for (int locTurn = 0; locTurn < 4; ++locTurn) {
        Player* locActive = nullptr;
        for (int locTry = 0; locTry < 100 && !locActive; ++locTry)
            for (Player* locPlayer : {&maren, &tobin})
                if (!locActive && locPlayer->IsShown("text:\"Choose an action\""))
                    locActive = locPlayer;
        ASSERT_TRUE(locActive) << "Nobody's turn came";
        ExpectTheSameBoard();
        locActive->Do(locTurn < 2 ? "click drawButton" : "click quorinGainButton");
        locActive->Do("await text:\"End turn\" 10");
        locActive->Do("click endTurnButton");
        locActive->Do("await text:\"Opponent's turn\" 10");
    }
    ExpectTheSameBoard();

    // A whole match of draws would last many minutes, so Maren gives up.
    maren.Do("click TopBarLayout.reducedSettingsButton");
    maren.Do("click SettingsLayout.surrenderButton");
    maren.Do("click text:Yes");
    for (Player* locPlayer : {&maren, &tobin})
        locPlayer->Do("await EndGameLayout 30");
    maren.Do("wait 1");
    EXPECT_THAT(maren.Texts("EndGameLayout"), Contains("Defeat"));
    EXPECT_THAT(tobin.Texts("EndGameLayout"), Contains("Victory"));
    // The winner's coins are shown on the reward screen on the way back.
    tobin.Do("await coinReward 60");
    tobin.Do("wait 1.5");
    tobin.Do("click rewardNextButton");
    for (Player* locPlayer : {&maren, &tobin})
        locPlayer->AwaitState("DeckSelectionState");
    for (Player* locPlayer : {&maren, &tobin})
        EXPECT_EQ(locPlayer->Do("log"), QJsonArray()) << qPrintable(locPlayer->name);
}

} // namespace
