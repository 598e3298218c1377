#include "engine/platform/StoredCredentials.h"
#include "support/ClientTest.h"

#include <QProcess>
#include <QStandardPaths>

using namespace engine;

namespace {

/// A private session bus with the desktop's keyring on it, unlocked, its files in the test's folder. The test itself
/// runs in a process of its own on that bus: the keyring library keeps its first bus for the life of the process,
/// and ends the process when that bus goes.
class Keyring : public test::ClientTest {
protected:
    static constexpr auto INSIDE = "QUORIN_KEYRING_INSIDE";

    /// True in the process that runs on the keyring's bus. In the first process, runs the test in that one.
    bool IsOnTheBus() {
        if (qEnvironmentVariableIsSet(INSIDE))
            return true;
        const QString locBus = QStandardPaths::findExecutable("dbus-daemon");
        const QString locKeyring = QStandardPaths::findExecutable("gnome-keyring-daemon");
        if (locBus.isEmpty() || locKeyring.isEmpty()) {
            skipped = "dbus-daemon or gnome-keyring-daemon is not installed (scripts/install-packages)";
            return false;
        }

        QProcessEnvironment locEnvironment = QProcessEnvironment::systemEnvironment();
        for (const char* locName : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"}) {
            QDir().mkpath(folder.filePath(locName));
            locEnvironment.insert(locName, folder.filePath(locName));
        }
        QFile::setPermissions(folder.filePath("XDG_RUNTIME_DIR"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QProcess locSessionBus;
        locSessionBus.setProcessEnvironment(locEnvironment);
        locSessionBus.start(locBus, {"--session", "--nofork", "--print-address=1"});
        const bool locHasBus = locSessionBus.waitForReadyRead(10000);
        const QString locAddress = QString::fromUtf8(locSessionBus.readLine()).trimmed();
        EXPECT_TRUE(locHasBus && !locAddress.isEmpty()) << "the session bus did not start";
        locEnvironment.insert("DBUS_SESSION_BUS_ADDRESS", locAddress);

        // Given a password on its input, it makes the login keyring with it and leaves it unlocked. It returns
        // once it serves the bus, and ends with the bus.
        QProcess locUnlock;
        locUnlock.setProcessEnvironment(locEnvironment);
        locUnlock.start(locKeyring, {"--unlock", "--components=secrets", "--daemonize"});
        locUnlock.write("a password for the test");
        locUnlock.closeWriteChannel();
        EXPECT_TRUE(locUnlock.waitForFinished(10000) && locUnlock.exitCode() == 0)
            << "the keyring did not start: " << locUnlock.readAllStandardError().toStdString();

        const testing::TestInfo& locTest = *testing::UnitTest::GetInstance()->current_test_info();
        QProcess locInside;
        locEnvironment.insert(INSIDE, "1");
        locInside.setProcessEnvironment(locEnvironment);
        locInside.setProcessChannelMode(QProcess::MergedChannels);
        locInside.start(QCoreApplication::applicationFilePath(),
                        {QString("--gtest_filter=%1.%2").arg(locTest.test_suite_name(), locTest.name())});
        const bool locHasEnded = locInside.waitForFinished(60000);
        const QString locOutput = QString::fromUtf8(locInside.readAll());
        EXPECT_TRUE(locHasEnded && locInside.exitCode() == 0 && locOutput.contains("[  PASSED  ] 1 test"))
            << locOutput.toStdString();
        locSessionBus.terminate();
        locSessionBus.waitForFinished(5000);
        return false;
    }

    QString skipped;
};

TEST_F(Keyring, BothTokensAreKeptReadAndDeletedThereAndNeverReachTheFile) {
    if (!IsOnTheBus()) {
        if (!skipped.isEmpty())
            GTEST_SKIP() << skipped.toStdString();
        return;
    }
    const QString locFile = folder.filePath("data/credentials.json");
    const auto ExpectNoTokenInTheFile = [&] {
        QFile locFallback(locFile);
        const QByteArray locWritten = locFallback.open(QIODevice::ReadOnly) ? locFallback.readAll() : QByteArray();
        EXPECT_FALSE(locWritten.contains("guest-4f1c") || locWritten.contains("named-9a2e"))
            << locWritten.toStdString();
    };
    StoredCredentials locFirstRun(locFile, true);
    EXPECT_TRUE(locFirstRun.Write("weakToken", "guest-4f1c"));
    EXPECT_TRUE(locFirstRun.Write("token", "named-9a2e"));
    EXPECT_THAT(TakeLog(), testing::IsEmpty()) << "the keyring was not used";
    ExpectNoTokenInTheFile();

    // A second run knows nothing but what the keyring holds.
    StoredCredentials locSecondRun(locFile, true);
    EXPECT_EQ(locSecondRun.Read("weakToken"), "guest-4f1c");
    EXPECT_EQ(locSecondRun.Read("token"), "named-9a2e");
    locSecondRun.Delete("token");
    locSecondRun.Delete("weakToken");

    StoredCredentials locThirdRun(locFile, true);
    EXPECT_EQ(locThirdRun.Read("token"), "");
    EXPECT_EQ(locThirdRun.Read("weakToken"), "");
    EXPECT_THAT(TakeLog(), testing::IsEmpty());
    ExpectNoTokenInTheFile();
}

} // namespace
