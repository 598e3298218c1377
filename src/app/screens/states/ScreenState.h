#pragma once

#include "app/screens/Route.h"

namespace Kestrom {

/// What nearly every state does: it slides to its scene, marks that for unloading when it is left, and follows
/// its own routes before the common ones.
class ScreenState : public State {
    Q_OBJECT

public:
    using SceneType = QuorinSceneManager::SceneType;

    void Enter() override;
    void Exit() override;
    bool HandleMessage(GameStateManager& parGameStateManager, Message parMessage) override;
    void OnScenePostInitialised(SceneLayout* parSceneLayout) override;

protected:
    explicit ScreenState(SceneType parScene) : scene(parScene) {}

    virtual QList<Route> GetRoutes() const { return {}; }
    /// Sets up the top bar and the screen, once this state's own scene is there.
    virtual void SetUpScreen(SceneLayout& parRoot) = 0;

    /// For the states that the common routes must not lead out of.
    bool FollowOwnRoutesOnly(GameStateManager& parGameStateManager, Message parMessage) const;
    /// Waits for the scene to slide in; the first screen to do so releases the actions held for sign-in.
    engine::Routine CompleteSignInAfterSlide() const;

    const SceneType scene;
};

} // namespace Kestrom
