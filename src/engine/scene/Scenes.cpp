#include "engine/scene/Scenes.h"

#include "engine/picture/Pictures.h"
#include "engine/resources/Templates.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Stage.h"

#include <QQmlProperty>
#include <QThreadPool>

#include <malloc.h>

namespace engine {
namespace {
// Long enough for the next scene's slide to end: the release takes a few milliseconds.
constexpr double RELEASE_DELAY = 2;
} // namespace

std::shared_ptr<const SceneLoad> Scenes::Load(const QString& parName, Mode parMode) {
    if (parMode == Mode::SINGLE)
        DropLoads();
    const QString locFile = parName.left(1).toUpper() + parName.mid(1) + "Scene";
    loading.push_back({parName, parMode, Templates::Get().FindInBackground(locFile), FrameLoop::Get().FrameCount()});
    return loading.back().state;
}

void Scenes::DropLoads() {
    // They never report as done: whoever waits for them is about to be unloaded.
    loading.clear();
}

void Scenes::FinishLoads() {
    if (loading.empty() && releaseTime >= 0 && FrameLoop::Get().RealTime() >= releaseTime)
        ReleaseUnused();
    if (loading.empty() || loading.front().startFrame == FrameLoop::Get().FrameCount())
        return;
    if (const Loading& locNext = loading.front(); locNext.scene && locNext.scene->isLoading()) {
        // Qt reports no progress while it compiles, so the figure only creeps towards the end.
        locNext.state->progress += (0.9 - locNext.state->progress) * 0.1;
        return;
    }
    const Loading locLoad = std::move(loading.front());
    loading.pop_front();
    Guard([&] { Build(locLoad); });
    locLoad.state->progress = 1;
    locLoad.state->isDone = true;
}

void Scenes::Build(const Loading& parLoad) {
    Require(parLoad.scene, "scene " + parLoad.name);
    if (parLoad.mode == Mode::SINGLE) {
        if (!loaded.empty())
            ScheduleRelease();
        UnloadAllNow();
        DropLoads();
    }
    // One batch, so that the scene can be found, and has its size, by the time its objects are created.
    Lifecycle::Get().Batch([&] {
        QQuickItem* locRoot =
            InstantiateItem(parLoad.scene, &stage, {{"width", stage.width()}, {"height", stage.height()}});
        QQmlProperty::write(locRoot, "anchors.fill", QVariant::fromValue(&stage));
        loaded.push_back({parLoad.name, locRoot});
        parLoad.state->root = locRoot;
        if (parLoad.mode == Mode::SINGLE)
            activeRoot = locRoot;
    });
}

void Scenes::Unload(const QString& parName) {
    const auto locFound = std::ranges::find(loaded, parName, &Loaded::name);
    if (locFound == loaded.end())
        return;
    Destroy(locFound->root);
    if (activeRoot == locFound->root)
        activeRoot = nullptr;
    loaded.erase(locFound);
    ScheduleRelease();
}

void Scenes::ScheduleRelease() {
    releaseTime = FrameLoop::Get().RealTime() + RELEASE_DELAY;
}

void Scenes::ReleaseUnused() {
    releaseTime = -1;
    // The script objects of the scene die with the next collection, and the heap that they and the scene's items
    // held is free but kept by the allocator until it is asked.
    Templates::Get().Qml().collectGarbage();
    Stage::Get().ReleaseUploadCopies();
    // An idle thread of the pools that draw pictures and fill the software renderer's spans keeps the small blocks
    // that it freed last for itself, scattered over the heap, so that the pages around them could not be given back:
    // the threads end here, unless one is at work, and come again with the next screen's pictures.
    if (Pictures::Exists())
        Pictures::Get().DrawingThreads().waitForDone(0);
    QThreadPool::globalInstance()->waitForDone(0);
    malloc_trim(0);
}

void Scenes::UnloadAllNow() {
    // Newest first: screens still use the managers of the scene below them in their last steps.
    Lifecycle::Get().DestroyRequested();
    while (!loaded.empty()) {
        const QPointer<QQuickItem> locRoot = loaded.back().root;
        loaded.pop_back();
        Lifecycle::Get().DestroyNow(locRoot);
        Lifecycle::Get().DestroyRequested();
    }
}

QQuickItem* Scenes::Find(const QString& parName) const {
    const auto locFound = std::ranges::find(loaded, parName, &Loaded::name);
    return locFound == loaded.end() ? nullptr : locFound->root.data();
}

QQuickItem* Scenes::ActiveRoot() const {
    if (activeRoot)
        return activeRoot;
    return !loaded.empty() && loaded.front().root ? loaded.front().root.data() : &stage;
}

} // namespace engine
