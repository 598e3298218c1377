/*
 * Ties the root node of a scene to the scene manager and to whoever waits for it. On creation the
 * root registers under its scene type; the two initialise routines then run the subclass's hooks,
 * and the second hands the root to the current state. The static routines poll once per frame
 * until a root is initialised or a load they saw has ended.
 */
#include "app/screens/SceneLayout.h"

#include "app/ApplicationManager.h"
#include "app/screens/GameStateManager.h"

namespace Kestrom {

using engine::Routine;

void SceneLayout::OnCreate() {
    if (!ApplicationManager::quorinSceneManager)
        return engine::Log::Error("<color=red>ApplicationManager is not initialised !</color>");
    ApplicationManager::quorinSceneManager->SetSceneLayout(GetSceneType(), this);
}

Routine SceneLayout::ConcretePreInitialise() {
    co_await engine::NextFrame{};
}

Routine SceneLayout::ConcretePostInitialise() {
    co_await engine::NextFrame{};
}

Routine SceneLayout::PreInitialise() {
    co_await ConcretePreInitialise();
}

Routine SceneLayout::PostInitialise() {
    co_await ConcretePostInitialise();
    // Whoever waits for this scene must go on even if the state fails to set it up.
    if (State* locState = ApplicationManager::gameStateManager->GetCurrentState())
        engine::Guard([&] { locState->OnScenePostInitialised(this); });
    // Set last, so that waiters resume only after the state has had its turn.
    isInitialised = true;
}

Routine SceneLayout::WaitUntilInitialised(SceneType parType) {
    bool locWasLoading = false;
    for (;;) {
        const QuorinSceneManager& locScenes = QuorinSceneManager::Get();
        const SceneLayout* locRoot = locScenes.GetSceneLayout(parType);
        const bool locIsLoading = locScenes.IsSceneLoading(parType);
        // During a reload the registered root is at first still the old one.
        if (!locIsLoading && (locWasLoading || (locRoot && locRoot->IsInitialised())))
            co_return;
        // A load seen on one frame and gone on the next ends the wait, even without a root.
        locWasLoading = locIsLoading;
        co_await engine::NextFrame{};
    }
}

Routine SceneLayout::LoadUntilInitialised(SceneType parType, bool parDoesUseTransition) {
    QuorinSceneManager& locScenes = QuorinSceneManager::Get();
    // A root that is registered but not yet initialised is only waited for, not loaded twice.
    if (!locScenes.GetSceneLayout(parType) && !locScenes.IsSceneLoading(parType)) {
        if (parDoesUseTransition)
            locScenes.SelectSceneWithTransition(parType);
        else
            locScenes.SelectSceneWithoutTransition(parType);
    }
    co_await WaitUntilInitialised(parType);
}

} // namespace Kestrom
