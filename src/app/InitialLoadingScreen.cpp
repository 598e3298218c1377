/*
 * Blinks the loading text while a routine loads the main scene and copies its progress for
 * display. OnFrame keeps the blink on real time, separately from the routine.
 */
#include "app/InitialLoadingScreen.h"

#include "app/screens/QuorinSceneManager.h"
#include "engine/scene/Scenes.h"

namespace Kestrom {

void InitialLoadingScreen::OnCreate() {
    lastLengthUpdateTime = engine::FrameLoop::Get().RealTime();
}

void InitialLoadingScreen::OnFirstFrame() {
    StartRoutine(LoadMainScene());
}

void InitialLoadingScreen::OnFrame() {
    const double locNow = engine::FrameLoop::Get().RealTime();
    if (locNow - lastLengthUpdateTime > timeBetweenLetterUpdate) {
        engine::SetActive(loadingText, !engine::IsActiveSelf(loadingText));
        lastLengthUpdateTime = locNow;
    }
}

engine::Routine InitialLoadingScreen::LoadMainScene() {
    // Gives the loading screen one frame before the load begins.
    co_await engine::NextFrame{};
    const auto locLoad =
        engine::Scenes::Get().Load(QuorinSceneManager::SCENE_QUORIN_OUTGAME, engine::Scenes::Mode::SINGLE);
    // Checks once per frame; without the wait inside, this loop would block the frames.
    while (!locLoad->isDone) {
        progress = locLoad->progress;
        co_await engine::NextFrame{};
    }
}

} // namespace Kestrom
