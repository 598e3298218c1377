#pragma once

#include "support/ClientTest.h"
#include "support/JourneyTest.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

// Built programs in processes of their own: the stand-in and clients driven by the driver's commands, on real time.
namespace test {

/// A built program, waited on line by line.
struct Program {
    /// Its folders, and its standard error, are in a folder of its name.
    Program(const QTemporaryDir& parFolder, const QString& parName) {
        const QString parHome = parFolder.filePath(parName);
        QDir().mkpath(parHome);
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
    Player(const QString& parName, const QTemporaryDir& parFolder) : Program(parFolder, parName), name(parName) {}

    /// The display is the driver's "--size" and "--dpi" arguments.
    void Start(const QString& parConfiguration, const QStringList& parDisplay = {"--size", "1280x720"}) {
        Program::Start("quorin-drive", QStringList{"--config", parConfiguration, "--realtime"} + parDisplay);
    }

    /// The answer's value; a failure ends the test, as the steps after it would only wait in vain.
    QJsonValue Do(const QString& parLine) {
        const QJsonObject locAnswer = Ask(parLine);
        if (!locAnswer["ok"].toBool()) {
            if (const QString locShots = qEnvironmentVariable("QUORIN_SHOTS"); !locShots.isEmpty())
                Ask("shot " + locShots + "/driven-" + name + "-failed.png");
            throw engine::Failure(name + ": " + parLine + ": " + locAnswer["error"].toString());
        }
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
    /// From the first screen to the home screen, by real clicks.
    void SignIn(const QString& parPassword) {
        Do("await WelcomeLayout 120");
        AwaitState("WelcomeState");
        // The welcome panels come in one after another, each as slowly as the machine draws: click on through them
        // until the form shows.
        Until(
            [this] {
                for (const char* locStep : {"connectWithAnotherAccountButton", "alreadyHaveAnAccountButton"})
                    if (const QString locButton = QString("WelcomeLayout.") + locStep; IsShown(locButton))
                        Do("click " + locButton);
                return IsShown("WelcomeLayout.userNameInputField");
            },
            60);
        Fill("WelcomeLayout.userNameInputField", name);
        Fill("WelcomeLayout.passwordInputField", parPassword);
        Do("click WelcomeLayout.firstConnectionLoginButton");
        AwaitState("HomeState");
    }
    /// Runs frames until the test holds, for at most so many seconds of real time.
    template <class Test>
    bool Until(Test parTest, double parSeconds = 30) {
        for (QElapsedTimer locTimer; !parTest();) {
            if (!locTimer.isValid())
                locTimer.start();
            if (locTimer.elapsed() > parSeconds * 1000)
                return false;
            Do("wait 0.2");
        }
        return true;
    }
    /// A picture of the window, where the test's pictures go.
    void Shot(const QString& parName) {
        if (const QString locShots = qEnvironmentVariable("QUORIN_SHOTS"); !locShots.isEmpty())
            Do("shot " + locShots + '/' + parName + ".png");
    }
    /// The warnings and errors that the client logged, which should be none.
    void ExpectNoLog() {
        const QJsonArray locLog = Do("log").toArray();
        EXPECT_TRUE(locLog.isEmpty()) << qPrintable(name + ": " + QJsonDocument(locLog).toJson());
    }

    QString name;
};

/// The built stand-in on free ports, with the sample accounts and any more that are asked for.
struct StandInProcess : Program {
    explicit StandInProcess(const QTemporaryDir& parFolder, const QMap<QString, QString>& parMoreAccounts = {})
        : Program(parFolder, "standin") {
        if (!parMoreAccounts.isEmpty()) {
            QJsonObject locPasswords{{"Maren", "lighthouse"}, {"Tobin", "driftwood"}};
            for (const auto& [locName, locPassword] : parMoreAccounts.asKeyValueRange())
                locPasswords[locName] = locPassword;
            QFile locSettings(parFolder.filePath("standin/settings.json"));
            if (!locSettings.open(QIODevice::WriteOnly) ||
                !locSettings.write(QJsonDocument(QJsonObject{{"passwords", locPasswords}}).toJson()))
                throw engine::Failure("cannot write the stand-in's settings");
        }
        // The day's rewards and quests would greet every sign-in with panels of their own.
        QStringList locArguments{"--data", parFolder.filePath("standin"), "--free-ports", "--no-dailies"};
        if (const QString locRecord = RecordFolder(); !locRecord.isEmpty())
            locArguments << "--record" << locRecord;
        Start("quorin-standin", locArguments);
        static const QRegularExpression ACCOUNT("^Sample account: (\\w+), password: (\\S+)$");
        for (QString locLine; !locLine.startsWith("Client configuration:");) {
            locLine = ReadLine(60'000);
            if (const QRegularExpressionMatch locMatch = ACCOUNT.match(locLine); locMatch.hasMatch())
                passwords[locMatch.captured(1)] = locMatch.captured(2);
        }
    }

    QMap<QString, QString> passwords;
};

} // namespace test
