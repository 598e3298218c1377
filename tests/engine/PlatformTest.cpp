/*
 * Exercises what the engine takes from the system around it: stored tokens, links, the battery,
 * resource folders, the log and HTTP. Files are laid out in the test's own folder and a local TCP
 * server plays the web, so expected values are exact. The tests that need frames call Launch first
 * and then step them with Frames or Until; the others use the functions directly.
 */
#include "engine/http/Http.h"
#include "engine/platform/PowerSupply.h"
#include "engine/platform/StoredCredentials.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Node.h"
#include "engine/scene/Stage.h"
#include "support/ClientTest.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <thread>

using namespace engine;
using testing::ElementsAre;

namespace {

using PlatformTest = test::ClientTest;

TEST_F(PlatformTest, WithoutAKeyringTokensGoToAPrivateFileWithOneWarning) {
    // No socket exists at this path, so no keyring can be reached. It is set before the first use
    // of the credentials, because the keyring library keeps the first bus it gets.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent");
    const QString locFile = folder.filePath("data/credentials.json");
    StoredCredentials locFirstRun(locFile, true);
    EXPECT_TRUE(locFirstRun.Write("weakToken", "guest"));
    EXPECT_TRUE(locFirstRun.Write("token", "named"));
    locFirstRun.Delete("token");
    // Two writes and a delete went to the file, yet the log holds a single entry.
    EXPECT_EQ(TakeLog().size(), 1);
    EXPECT_FALSE(QFile::permissions(locFile) & (QFile::ReadGroup | QFile::ReadOther));

    // A new object on the same path has only the file to go by: the token left there is read back,
    // and the deleted one reads as an empty string.
    StoredCredentials locSecondRun(locFile, true);
    EXPECT_EQ(locSecondRun.Read("weakToken"), "guest");
    EXPECT_EQ(locSecondRun.Read("token"), "");
}

TEST_F(PlatformTest, ADamagedTokenFileIsPutAsideAndNotOverwritten) {
    const QString locFile = folder.filePath("credentials.json");
    // The closing brace is missing, so this does not parse as JSON.
    test::WriteFile(locFile, R"({"weakToken": "guest")");
    EXPECT_TRUE(StoredCredentials(locFile, false).Write("token", "named"));
    EXPECT_TRUE(QFile::exists(locFile + ".damaged"));
}

TEST_F(PlatformTest, OnlyWebLinksAreOpened) {
    for (const char* locLink : {"file:///etc/passwd", "javascript:alert(1)", "", "https://example.org/a"})
        device->OpenLink(locLink);
    EXPECT_THAT(device->openedLinks, ElementsAre("https://example.org/a"));
}

TEST_F(PlatformTest, TheSystemBatteryIsFoundAmongThePowerSupplies) {
    const QString locSupplies = folder.filePath("supplies");
    auto locSupply = [&](const QString& parName, const QByteArray& parType, const QByteArray& parScope = {}) {
        test::WriteFile(locSupplies + "/" + parName + "/type", parType + "\n");
        if (!parScope.isEmpty())
            test::WriteFile(locSupplies + "/" + parName + "/scope", parScope + "\n");
    };
    locSupply("AC", "Mains");
    locSupply("hidpp_battery_0", "Battery", "Device");
    // A battery whose scope is Device belongs to something attached, such as a mouse, and does not
    // count; neither does the mains supply, which has no scope file here.
    EXPECT_EQ(FindSystemBattery(locSupplies), "");
    locSupply("BAT1", "Battery", "System");
    EXPECT_EQ(FindSystemBattery(locSupplies), locSupplies + "/BAT1");
    // A folder that does not exist gives the same empty answer as one without a system battery.
    EXPECT_EQ(FindSystemBattery(folder.filePath("none")), "");
}

TEST_F(PlatformTest, TheBatteryChargeIsReadAsTheKernelTellsIt) {
    using Status = BatteryState::Status;
    // An empty level means that no reading is expected at all. The state defaults to DISCHARGING,
    // which is therefore what the rows "Not charging" and "Unknown" expect.
    struct Case {
        QByteArray capacity;
        QByteArray status;
        std::optional<double> level;
        Status state = Status::DISCHARGING;
    };
    for (const Case& locCase :
         {Case{"57\n", "Discharging\n", 0.57}, Case{"80", "Charging", 0.8, Status::CHARGING},
          Case{"100", "Full", 1, Status::FULL}, Case{"95", "Full", 0.95, Status::FULL}, Case{"60", "Not charging", 0.6},
          Case{"0", "Unknown", 0}, Case{"", "Charging", std::nullopt}, Case{"lots", "Charging", std::nullopt},
          Case{"140", "Charging", std::nullopt}}) {
        SCOPED_TRACE((locCase.capacity + " " + locCase.status).toStdString());
        const QString locBattery = folder.filePath("BAT0");
        // The cases share one folder. Without this, the case with no capacity file would find the
        // "0" that the case before it wrote.
        QDir(locBattery).removeRecursively();
        if (!locCase.capacity.isEmpty())
            test::WriteFile(locBattery + "/capacity", locCase.capacity);
        test::WriteFile(locBattery + "/status", locCase.status);
        const std::optional<BatteryState> locRead = ReadBattery(locBattery);
        // This must stop the test on a mismatch, since the level is dereferenced below once a
        // reading exists.
        ASSERT_EQ(locRead.has_value(), locCase.level.has_value());
        if (!locRead)
            continue;
        EXPECT_DOUBLE_EQ(locRead->level, *locCase.level);
        EXPECT_EQ(locRead->status, locCase.state);
    }
}

TEST_F(PlatformTest, ResourcesComeOnlyFromTheIndexAndOwnContentGoesFirst) {
    test::WriteFile(folder.filePath("own/a/b.txt"), "own");
    test::WriteFile(folder.filePath("packaged/a/b.csv"), "packaged");
    test::WriteFile(folder.filePath("secret.txt"), "secret");
    // The order of the folders is the order of precedence. Both hold a/b, under different
    // extensions, and the name is asked for without one: the first folder answers. The secret lies
    // beside the two folders, where "../secret" would lead if names were used as plain paths.
    const Resources locResources({folder.filePath("own"), folder.filePath("packaged")});
    EXPECT_EQ(locResources.LoadText("a/b"), "own");
    EXPECT_FALSE(locResources.LoadText("../secret") || locResources.LoadText(folder.filePath("secret.txt")));
}

TEST_F(PlatformTest, AnyThreadMayLog) {
    Launch();
    // The thread is joined before the frame runs, so its message has been handed over by the time
    // the log is taken.
    std::thread([] { Log::Warning("from afar"); }).join();
    Frames(1);
    EXPECT_THAT(TakeLog(), ElementsAre("from afar"));
}

TEST_F(PlatformTest, QtsOwnMessagesAreWarningsAtMost) {
    Launch();
    // Only the test listens to Qt's warnings, which it takes for failures.
    QObject::disconnect(&Log::Get(), &Log::onQtWarning, nullptr, nullptr);
    QList<Log::Kind> locKinds;
    // Declared after the list, so it is destroyed first and ends the connection before the list
    // that the handler fills is gone.
    const QObject locContext;
    QObject::connect(&Log::Get(), &Log::onEntry, &locContext,
                     [&](const QString& parText, const QString&, Log::Kind parKind) {
                         if (parText.startsWith("Qt says"))
                             locKinds.append(parKind);
                     });
    qWarning("Qt says: a warning");
    qCritical("Qt says: something critical");
    qInfo("Qt says: information");
    Frames(1);
    EXPECT_THAT(locKinds, ElementsAre(Log::Kind::Warning, Log::Kind::Warning, Log::Kind::Log));
    TakeLog();
}

TEST_F(PlatformTest, HttpPostsFormsAndReportsFailuresWithoutTheAddress) {
    Launch();
    QTcpServer locServer;
    ASSERT_TRUE(locServer.listen(QHostAddress::LocalHost));
    QByteArray locReceived, locStatus;
    QObject::connect(&locServer, &QTcpServer::newConnection, [&] {
        QTcpSocket* locSocket = locServer.nextPendingConnection();
        QObject::connect(locSocket, &QTcpSocket::readyRead, [&, locSocket] {
            locReceived += locSocket->readAll();
            // The request may arrive in pieces, so they are gathered until the form's end is
            // there. The value 1&2 must come as 1%262, or its ampersand would start a second
            // field. With an empty status the server stays silent.
            if (locReceived.endsWith("a=1%262") && !locStatus.isEmpty())
                locSocket->write("HTTP/1.1 " + locStatus + " X\r\nContent-Length: 2\r\nConnection: close\r\n\r\nhi");
        });
    });
    const auto locAsk = [&](const QByteArray& parStatus) {
        locStatus = parStatus;
        // The silent case gets 0.2 instead of 15 as its last value, so the test does not wait long
        // for the failure.
        const HttpRequest locRequest{QString("http://127.0.0.1:%1/secret").arg(locServer.serverPort()),
                                     {},
                                     {{"a", "1&2"}},
                                     parStatus.isEmpty() ? 0.2 : 15};
        HttpAnswer locAnswer;
        // The routine fills locAnswer, a local, so the lambda must not return before the handle
        // says that the routine has ended.
        const RoutineHandle locRoutine =
            CreateNode<Node>(Stage::Get().Canvas())->StartRoutine(Http::Get().Send(locRequest, locAnswer));
        Until([&] { return !locRoutine.IsRunning(); });
        return locAnswer.error.isEmpty() ? QString(locAnswer.body) : locAnswer.error;
    };
    EXPECT_EQ(locAsk("200"), "hi");
    // The comparison is with the whole text, so an address in the message, with its "secret" path,
    // would fail it.
    EXPECT_EQ(locAsk("403"), "HTTP 403");
    EXPECT_EQ(locAsk(""), "No complete answer");
}

} // namespace
