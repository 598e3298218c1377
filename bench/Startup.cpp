// How soon the game shows its first picture and its loaded sign-in screen, against how soon an empty Qt Quick window
// of the same size shows its first picture. Each is a program started afresh, timed from its start, five times.
#include "Children.h"
#include "Client.h"
#include "app/ApplicationManager.h"
#include "app/screens/QuorinSceneManager.h"
#include "engine/scene/Stage.h"
#include "engine/time/FrameLoop.h"

using namespace Kestrom;

namespace {

constexpr int RUNS = 5;

/// With --game CONFIGURATION: the game as the player starts it, which prints "picture" at its first frame and
/// "signin" once the sign-in screen is loaded and drawn.
int RunGame(int parCount, char** parArguments) {
    engine::Application locApplication(parCount, parArguments);
    const Configuration locConfiguration = Configuration::Load(parArguments[2]);
    Client locClient(locConfiguration, Client::NativeSetup(locConfiguration));
    engine::Stage& locStage = engine::Stage::Get();
    locStage.resize(1280, 720);
    bool locIsSignInReady = false;
    QObject::connect(&locStage, &QQuickWindow::frameSwapped, [&] {
        static bool isFirst = true;
        if (std::exchange(isFirst, false))
            std::printf("picture\n");
        if (locIsSignInReady) {
            std::printf("signin\n");
            std::fflush(stdout);
            std::_Exit(0);
        }
        std::fflush(stdout);
    });
    QObject::connect(&engine::FrameLoop::Get(), &engine::FrameLoop::onFrame, [&] {
        const QuorinSceneManager* locScenes = ApplicationManager::quorinSceneManager;
        locIsSignInReady = locScenes && locScenes->GetSceneLayout(QuorinSceneManager::SceneType::WELCOME) &&
                           !locScenes->AreScenesLoading();
    });
    locStage.show();
    locClient.Start();
    engine::FrameLoop::Get().Run();
    return locApplication.exec();
}

} // namespace

int main(int argc, char** argv) {
    if (bench::RunEmptyWindowIfAsked(argc, argv))
        return 0;
    if (argc > 2 && QByteArray(argv[1]) == "--game")
        return RunGame(argc, argv);

    QCoreApplication locApplication(argc, argv);
    const bench::StandIn locServer;
    const QString locProgram = QCoreApplication::applicationFilePath();
    std::vector<double> locEmpty, locPicture, locSignIn;
    // The first start of each also fills the caches that a player's later starts find.
    for (int locRun = 0; locRun <= RUNS; ++locRun) {
        QTemporaryDir locHome;
        bench::Child locWindow(locProgram, {"--empty-window"}, locHome.path());
        const double locWindowPicture = locWindow.Await("picture").first;
        bench::Child locGame(locProgram, {"--game", locServer.ClientConfiguration()}, locHome.path());
        const double locGamePicture = locGame.Await("picture").first;
        const double locGameSignIn = locGame.Await("signin").first;
        if (locWindowPicture < 0 || locGamePicture < 0 || locGameSignIn < 0) {
            std::fprintf(stderr, "A program did not show its picture.\n");
            return 1;
        }
        if (locRun > 0) {
            locEmpty.push_back(locWindowPicture * 1000);
            locPicture.push_back(locGamePicture * 1000);
            locSignIn.push_back(locGameSignIn * 1000);
        }
    }
    const double locBase = bench::Median(locEmpty);
    bench::PrintRatio("first picture, against an empty window's", bench::Median(locPicture), locBase, "ms", 1.25);
    bench::PrintRatio("sign-in screen loaded, against that picture", bench::Median(locSignIn), locBase, "ms", 3);
    return 0;
}
