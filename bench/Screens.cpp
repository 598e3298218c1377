// How long each screen takes to load, without its slide: the game's own figure, from the start of a scene's load to
// its last initialising step, at the game's real frame rate against a stand-in server. The tour goes from home to
// every screen that home reaches and back, three times, and a match adds the match and the reward screens. Before
// the tour, each shared panel that is made on demand is made once at home, as its first showing would.
#include "Children.h"
#include "Commands.h"
#include "app/ApplicationManager.h"
#include "app/screens/GameStateManager.h"
#include "engine/scene/OnDemand.h"
#include "ui/GuiManager.h"

#include <QRegularExpression>

using namespace Kestrom;

namespace {

constexpr int TOURS = 3;

using bench::AwaitState;
using bench::Do;

/// Makes each panel of the shared layer that is not made yet, and prints how long each took.
void MakePanelsOnDemand() {
    const GuiManager& locGui = engine::Require(ApplicationManager::guiManager, "interface manager");
    for (QQuickItem* locChild : locGui.childItems()) {
        auto* locPlace = qobject_cast<engine::OnDemand*>(locChild);
        if (!locPlace || locPlace->Made())
            continue;
        QElapsedTimer locClock;
        locClock.start();
        const QQuickItem* locPanel = locPlace->Make();
        const double locMilliseconds = locClock.nsecsElapsed() * 1e-6;
        const QString locName = QString(locPanel->metaObject()->className()).remove(QRegularExpression("_QMLTYPE_.*"));
        std::printf("making the %-37s %9.1f ms  (target: at most 100 ms)%s\n", qPrintable(locName + " panel"),
                    locMilliseconds, locMilliseconds <= 100 ? "" : "  MISSED");
    }
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    const QTemporaryDir locHome;
    for (const char* locVariable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME"})
        qputenv(locVariable, locHome.path().toUtf8());
    engine::Application locApplication(argc, argv);
    engine::Log::SetInfoPrinted(false);
    const bench::StandIn locServer;
    const Configuration locConfiguration = Configuration::Load(locServer.ClientConfiguration());
    drive::Driver locDriver(locConfiguration, Client::NativeSetup(locConfiguration),
                            {.size = {1280, 720}, .isRealtime = true});
    bench::commanded = &locDriver;

    // The scene manager logs each load as "Scene[NAME] loading time = SECONDS".
    QMap<QString, std::vector<double>> locLoads;
    const QRegularExpression locLoad(R"(Scene\[(?:<[^>]*>)?(\w+)(?:<[^>]*>)?\] loading time = (?:<[^>]*>)?([\d.]+))");
    QObject::connect(&engine::Log::Get(), &engine::Log::onEntry, [&](const QString& parText) {
        if (const auto locMatch = locLoad.match(parText); locMatch.hasMatch())
            locLoads[locMatch.captured(1)].push_back(locMatch.captured(2).toDouble() * 1000);
    });
    locDriver.Start();

    Do("await WelcomeLayout 120");
    Do("wait 1");
    Do("click WelcomeLayout.alreadyHaveAnAccountButton");
    Do("click WelcomeLayout.userNameInputField");
    Do("type Maren");
    Do("click WelcomeLayout.passwordInputField");
    Do("type lighthouse");
    Do("click WelcomeLayout.firstConnectionLoginButton");
    AwaitState("HomeState");
    MakePanelsOnDemand();

    // Each way starts at home and comes back to it.
    using Step = std::pair<MessageType, const char*>;
    const std::vector<std::vector<Step>> locWays = {
        {{MessageType::GO_TO_COLLECTION, "CollectionState"}},
        {{MessageType::GO_TO_SHOP, "ShopState"}},
        {{MessageType::GO_TO_PROFILE, "ProfileState"}},
        {{MessageType::GO_TO_CHEST_OPENING, "ChestOpeningState"}},
        {{MessageType::GO_TO_PLAY_MENU, "PlayMenuState"}, {MessageType::GO_TO_SOLO_MODE, "SoloState"}},
        {{MessageType::GO_TO_PLAY_MENU, "PlayMenuState"}, {MessageType::GO_TO_PANDORA_MODE, "PandoraState"}}};
    for (int locRound = 0; locRound < TOURS; ++locRound)
        for (const std::vector<Step>& locWay : locWays) {
            for (const auto& [locMessage, locState] : locWay) {
                try {
                    GameStateManager::Get().HandleMessage(locMessage);
                } catch (const engine::Failure& parFailure) {
                    std::fprintf(stderr, "%s\n", parFailure.what());
                    return 1;
                }
                AwaitState(locState);
            }
            GameStateManager::Get().HandleMessage(MessageType::GO_TO_HOME);
            AwaitState("HomeState");
        }
    Do("click TopBarLayout.playButton");
    AwaitState("PlayMenuState");
    Do("click battleButton");
    AwaitState("DeckSelectionState");
    Do("click searchButton");
    AwaitState("IngameState");
    Do("await text:Confirm 90");
    Do("click text:Confirm");
    Do("wait 3");
    Do("click TopBarLayout.reducedSettingsButton");
    Do("click SettingsLayout.surrenderButton");
    Do("click text:Yes");
    Do("await EndGameLayout 60");
    AwaitState("DeckSelectionState");

    double locSlowest = 0;
    for (auto [locScene, locTimes] : locLoads.asKeyValueRange()) {
        const double locMedian = bench::Median(locTimes);
        locSlowest = std::max(locSlowest, locMedian);
        std::printf("loading the %-34s %9.1f ms (median of %zu)  (target: at most 100 ms)%s\n",
                    qPrintable(locScene.toLower() + " screen"), locMedian, locTimes.size(),
                    locMedian <= 100 ? "" : "  MISSED");
    }
    std::fflush(stdout);
    std::_Exit(locSlowest > 0 ? 0 : 1);
}
