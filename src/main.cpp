#include "Client.h"
#include "CommandLine.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Stage.h"
#include "engine/time/FrameLoop.h"

#include <QIcon>
#include <QScreen>

int main(int argc, char** argv) {
    const Kestrom::CommandLine locCommandLine(argc, argv, "A two-player online card game on a hex board.");
    locCommandLine.RequireDisplay();
    engine::Application locApplication(argc, argv);
    engine::QuitOnTermination();
    // The desktop entry and the window share a name, so the window is shown with the entry's icon.
    QGuiApplication::setDesktopFileName("quorin");
    QGuiApplication::setWindowIcon(QIcon(engine::Resources::PackagedFolder() + "/ui/emblem.svg"));

    Kestrom::Client locClient(locCommandLine.configuration, Kestrom::Client::NativeSetup(locCommandLine.configuration));
    engine::Stage& locStage = engine::Stage::Get();
    const QSize locRoom = locStage.screen()->availableSize() * 0.85;
    locStage.setMinimumSize({640, 360});
    locStage.resize(engine::Stage::DESIGN_SIZE.toSize().scaled(locRoom, Qt::KeepAspectRatio));
    locStage.show();

    locClient.Start(locCommandLine.tool);
    engine::FrameLoop::Get().Run();
    return locApplication.exec();
}
