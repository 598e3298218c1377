/*
 * Checks behaviour that spans the whole application: error reports and the error panel, sign-out,
 * sound, tablet layouts and the pings of game server regions. A local HTTP server plays both the
 * report server and the region list, and its handlers store what arrives in the fixture, where the
 * tests wait for it. The addresses have to be in the configuration before the game starts.
 */
#include "app/ApplicationManager.h"
#include "engine/scene/Stage.h"
#include "link/FakeMatch.h"
#include "link/actions/Scheduler.h"
#include "standin/wire/HttpServer.h"
#include "support/ScriptedServer.h"

#include <QUrlQuery>
#include <thread>

using namespace Kestrom;
using namespace testing;
using engine::Log;

namespace {

class Application : public test::ScriptedTest {
protected:
    Application() {
        configuration.Set("errorServerUrl", http.Address() + "/report");
        // Reports are recorded yet answered with 500, so the tests run against a failing report
        // server, and their exact counts would reveal a repeated send.
        http.On("/report", [this](auto, const QByteArray& parForm) {
            reports.append(QUrlQuery(QString(parForm)));
            return standin::HttpServer::Answer{500, {}};
        });
        http.On("/regions", [this](auto, auto) {
            ++regionRequests;
            return standin::HttpServer::Answer{200, regions};
        });
    }

    // The counter is reset because one test starts twice, and the wait must see the request of the
    // current start. The further seconds leave time for the pings to be answered.
    void StartWithRegions(const QByteArray& parJson) {
        regions = parJson;
        regionRequests = 0;
        configuration.Set("gameServersIpsJsonUrl", http.Address() + "/regions");
        StartGame();
        ConnectWorld();
        Until([&] { return regionRequests == 1; });
        Wait(5);
    }

    QStringList SentPings() {
        ApplicationManager::applicationManager->SendGameServerPings();
        return SentTo(world);
    }

    // Full decoding is needed to compare texts holding "&" or "|"; the default form would leave an
    // encoded "&" as %26.
    QString Reported(int parIndex, const QString& parField) const {
        return reports.at(parIndex).queryItemValue(parField, QUrl::FullyDecoded);
    }

    // Port 0 lets the system pick a free port, which is why the URLs are built from Address().
    standin::HttpServer http{0};
    QList<QUrlQuery> reports;
    QByteArray regions;
    int regionRequests = 0;
};

TEST_F(Application, ReportsUntilTheFirstErrorAndShowsItLiterally) {
    StartGame();
    Log::Warning("only a warning");
    Log::Error("<RI.Hid> noise");
    // Logs from another thread; the join makes sure the entry is written before the test goes on.
    std::thread([] { Log::Write(Log::Kind::Assert, "from a thread"); }).join();
    Until([&] { return reports.size() == 1; });
    EXPECT_EQ(Reported(0, "errorType"), "Assert");
    EXPECT_FALSE(reports[0].hasQueryItem("gameId"));
    EXPECT_FALSE(IsShown("DebugLayout"));

    test::FakeMatch locMatch;
    // The value is 8589934590. Its low 32 bits read as a signed number are -2, which the report
    // carries, while the panel shows the full id.
    locMatch.worldGameId = 0x1'FFFF'FFFE;
    // The text holds markup that must appear literally, a token that must be masked and an "&"
    // that must survive the form encoding.
    Log::Write(Log::Kind::Exception, "<b>bad</b> line|token:private|a:1&b", "at File.cpp:1");
    Log::Error("in the same frame");
    Frames(1);
    Log::Error("too late");
    Until([&] { return reports.size() == 3; });
    // Leaves time for an unwanted fourth report. The three expected are the assert, the exception
    // and the error of the same frame; the warning, the noise and the late error must not count.
    Wait(1);
    ASSERT_EQ(reports.size(), 3);
    // The two reports of one frame may arrive in either order.
    const int locIndex = Reported(1, "errorType") == "Exception" ? 1 : 2;
    EXPECT_EQ(Reported(locIndex, "condition"), "<b>bad</b> line|token:***|a:1&b");
    EXPECT_EQ(Reported(locIndex, "stackTrace"), "at File.cpp:1");
    EXPECT_EQ(Reported(locIndex, "gameId"), "-2");
    EXPECT_EQ(Reported(locIndex, "platform"), "LinuxPlayer");

    const QString locShown = Texts("DebugLayout").join('\n');
    for (const char* locText : {"GameId : 8589934590", "<b>bad</b> line|token:***", "in the same frame"})
        EXPECT_TRUE(locShown.contains(locText)) << locShown.toStdString();
    Shot("error-panel");
    Do("click DebugLayout.exitButton");
    EXPECT_TRUE(engine::Engine::Get().IsQuitting());
    TakeLog();
}

TEST_F(Application, KnownConditionsAreExplainedInsteadOfReported) {
    StartGame();
    Wait(3);
    Log::Error("FMOD::Sound could not be made");
    Log::Error("The file is corrupted!");
    Wait(1);
    // One match for each of the two conditions.
    EXPECT_EQ(Texts().filter(QRegularExpression("sound driver|files are damaged")).size(), 2);
    EXPECT_FALSE(IsShown("DebugLayout"));
    EXPECT_THAT(reports, IsEmpty());
    Shot("known-conditions");
    Do("click text:OK");
    EXPECT_TRUE(engine::Engine::Get().IsQuitting());
    TakeLog();
}

TEST_F(Application, SigningOutDropsEverythingAndReportsAgain) {
    UseSmallScreen();
    StartGame();
    ConnectWorld();
    Log::Error(QString("A long line that goes on. ").repeated(40));
    Do("await DebugLayout");
    Shot("error-panel-small");
    Log::Error("after the panel was shown");
    Wait(0.5);
    EXPECT_TRUE(IsShown("DebugLayout")) << "it stays until the player quits or signs out";
    // Keeps the scheduler busy for far longer than the test, so that an idle scheduler afterwards
    // proves the sign-out dropped its queue.
    ApplicationManager::scheduler->QueueRoutine([]() -> engine::Routine { co_await engine::Seconds{1000}; });
    const QPointer locOldRoot = ApplicationManager::applicationManager;
    locOldRoot->SignOut();
    // The guarded pointer turns null once the old manager is destroyed; the new one must exist as
    // well before anything is checked.
    Until([&] { return !locOldRoot && ApplicationManager::applicationManager; });
    EXPECT_FALSE(world.IsConnected());
    EXPECT_FALSE(ApplicationManager::scheduler->RunningAction());
    EXPECT_FALSE(IsShown("DebugLayout"));

    // A second error brings the panel up again only if the sign-out also reset the state that
    // silences errors after the first.
    Log::Error("second");
    Do("await DebugLayout");
    EXPECT_THAT(Texts("DebugLayout"), Contains("Outgame"));
    TakeLog();
}

TEST_F(Application, SoundFollowsTheFocus) {
    StartGame();
    // The volume is read straight after the signal, so the change has to happen within the emit.
    const auto locVolumeWith = [](bool parHasFocus) {
        emit engine::Stage::Get().onFocusChanged(parHasFocus);
        return engine::Audio::Get().MasterVolume();
    };
    preferences->SetFloat("mainVolume", 0.5);
    EXPECT_EQ(locVolumeWith(false), 0);
    EXPECT_EQ(locVolumeWith(true), 0.5);
    preferences->SetInt("doesMuteInBackground", 0);
    EXPECT_EQ(locVolumeWith(false), 0.5);
}

TEST_F(Application, ShowsTheTabletVariantOfAScene) {
    StartGame();
    // Both items start in the opposite state, so each has to be switched for the test to pass.
    Create(R"(Item { Item { id: a; objectName: "a"; visible: false } Item { id: b; objectName: "b" }
                     PlatformSpecific { tablet: a; pc: b } })");
    EXPECT_TRUE(IsShown("a"));
    EXPECT_FALSE(IsShown("b"));
}

TEST_F(Application, AveragesTheAnswersOfEachRegion) {
    // "localhost" may resolve to the IPv4 or the IPv6 address, so both answer with 13.
    device->pings = {{"10.0.0.1", 40}, {"10.0.0.2", std::nullopt}, {"10.0.0.3", 10}, {"127.0.0.1", 13}, {"::1", 13}};
    StartWithRegions(R"({"regions": [{"region": "us", "servers": ["10.0.0.2", "10.0.0.1"]}, {"region": "none"},
        {"region": "mute", "servers": ["10.0.0.2", "10.0.0.9", ""]},
        {"region": "eu", "servers": ["10.0.0.3", "localhost"]}]})");
    // US has one answer, 40. EU averages 10 and 13 to 11.5, sent as 11. A region without any
    // answer is left out.
    EXPECT_THAT(SentPings(), ElementsAre("gameServerPings|pings:US=40;EU=11"));
    EXPECT_THAT(TakeLog(), IsSupersetOf({"Game server regions JSON: bad format - ignoring it",
                                         "Game server regions JSON: Could not resolve IP address of "}));

    device->pings["10.0.0.1"] = std::nullopt;
    device->pings["10.0.0.3"] = 27;
    // Long enough for another round of pings. US now gets no answer and keeps 40; EU averages 27
    // and 13 to 20.
    Wait(65);
    EXPECT_THAT(SentPings(), ElementsAre("gameServerPings|pings:US=40;EU=20"));
}

TEST_F(Application, AnUnusableRegionListMeansNoPings) {
    device->pings = {{"10.0.0.1", 40}};
    // The second list names one region twice, differing only in case, which clashes as names are
    // sent in capitals. Here the whole list is dropped, not a single entry.
    for (const char* locJson : {"<html>", R"({"regions": [{"region": "eu", "servers": ["10.0.0.1"]},
                                                          {"region": "EU", "servers": ["10.0.0.1"]}]})"}) {
        StartWithRegions(locJson);
        EXPECT_THAT(SentPings(), IsEmpty());
        EXPECT_THAT(TakeLog(), Contains("Game server regions JSON: Bad format"));
    }
}

} // namespace
