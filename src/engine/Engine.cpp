#include "engine/Engine.h"

#include "engine/http/Http.h"
#include "engine/input/Input.h"
#include "engine/picture/Pictures.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Templates.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Spares.h"
#include "engine/scene/Stage.h"
#include "engine/tween/Tween.h"
#include "engine/world/Surface.h"
#include "engine/world/World.h"

#include <QThreadPool>

#include <malloc.h>
#include <private/qabstractanimation_p.h>

namespace engine {

/// In the order in which they need one another.
struct Engine::Services {
    explicit Services(const EngineSetup& parSetup)
        : platform(parSetup.platform), resources(parSetup.resourceFolders), audio(parSetup.audio) {}

    Platform platform;
    Resources resources;
    FrameLoop loop;
    Audio audio;
    Http http;
    Pictures pictures;
    Tweens tweens;
    RoutineRunner routines;
    Lifecycle lifecycle;
    Templates templates;
    Spares spares;
    Stage stage;
    Input input{stage};
    Scenes scenes{*stage.Canvas()};
};

Engine::Engine(const EngineSetup& parSetup) : services(std::make_unique<Services>(parSetup)) {
    Stage& locStage = services->stage;
    QObject::connect(&services->loop, &FrameLoop::onFrame, &locStage, [this] { RunFrame(); });
    QObject::connect(&locStage, &QQuickWindow::afterAnimating, &locStage,
                     [&locStage] { Pictures::Get().ReviewSprites(locStage); });
    QObject::connect(&services->loop, &FrameLoop::onAmbientStep, &locStage,
                     [] { Pictures::Get().DrawRestlessSprites(); });
    QObject::connect(
        &locStage, &QQuickWindow::beforeSynchronizing, &locStage, [] { Pictures::Get().DrawAhead(); },
        Qt::DirectConnection);
    QObject::connect(
        &locStage, &QQuickWindow::afterSynchronizing, &locStage, [] { Pictures::Get().ForgetDrawnAhead(); },
        Qt::DirectConnection);
    QObject::connect(&locStage, &QQuickWindow::sceneGraphInvalidated, &locStage,
                     [] { Pictures::Get().ReleaseTextures(); });
}

Engine::~Engine() {
    services->scenes.UnloadAllNow();
    for (QQuickItem* locPersistent : services->stage.Canvas()->childItems())
        Destroy(locPersistent);
    services->lifecycle.DestroyRequested();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    services->pictures.ReleaseTextures();
    services->platform.preferences->Save();
}

void Engine::Quit() {
    isQuitting = true;
    QCoreApplication::exit();
}

void Engine::RunFrame() {
    Services& locParts = *services;
    locParts.input.BeginFrame();
    locParts.scenes.FinishLoads();
    World::DeliverPointerToAll();
    locParts.lifecycle.RunFrameSteps();
    locParts.routines.StepAll();
    locParts.tweens.Advance();
    locParts.lifecycle.RunLateFrameSteps();
    if (!locParts.lifecycle.DestroyDueThisFrame())
        locParts.spares.MakeOneAhead();
    locParts.audio.Advance(locParts.loop.DeltaTime());
    Surface::ProjectAll();
    if (!isDrawing || !locParts.loop.IsDrawDue())
        return locParts.stage.SettleWithoutDrawing();
    // A frame that draws nothing, while nothing moves, is followed by as few as the slow decoration needs. What moves
    // draws, and then the next frame comes as usual; a QML animation that runs may be on its way to a change, as may
    // a pause. The frame loop's own endless animation always runs.
    const bool locIsDrawn = locParts.stage.DrawIfChanged();
    if (!locIsDrawn && !locParts.tweens.IsAnyMovingEveryFrame() &&
        QUnifiedTimer::instance()->runningAnimationCount() <= 1)
        locParts.loop.RestUntilAmbientStep();
}

Application::Application(int& parCount, char** parArguments) : QGuiApplication(parCount, parArguments) {
    // The threaded render loop would install an animation driver of its own.
    qputenv("QSG_RENDER_LOOP", "basic");
    Stage::ChooseRenderer();
    // Pictures and textures are large blocks that come and go with the screens. By default the allocator raises the
    // size from which a block is mapped apart each time such a block is freed, so that the later ones land among the
    // small blocks of the heap and of the drawing threads, where their memory stays after them: the game grew by
    // tens of megabytes over a few sign-outs. At a fixed size, every large block goes back when it is freed.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    // By default each thread that allocates while the others do gets a heap of its own, up to eight a core, and every
    // heap keeps pages that hold a few live blocks among freed ones: the threads that draw pictures side by side made
    // a dozen. At most two, which all threads share; set before Qt's threads have made more.
    mallopt(M_ARENA_MAX, 2);
    // Qt's raster painter splits every fill of more than a hundred rows over the threads of its shared pool and waits
    // for them. Under the software renderer a still screen's small repaints then cost more in hand-offs than they
    // gain (a quarter of a still home screen's processor time), and a busy match's frames are drawn no faster. One
    // thread does them; the pictures are drawn side by side in a pool of their own (Pictures).
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    Log::CaptureQtMessages();
}

bool Application::notify(QObject* parReceiver, QEvent* parEvent) {
    bool locIsHandled = false;
    Guard([&] { locIsHandled = QGuiApplication::notify(parReceiver, parEvent); });
    return locIsHandled;
}

} // namespace engine
