/*
 * Declares the sign-in state, which replaces the default entry, exit and message handling, because
 * the intro scene, the music and the strict routes need steps of their own.
 */
#pragma once

#include "app/screens/states/ScreenState.h"

namespace Kestrom {

/// The sign-in screen, over the intro scene.
class WelcomeState : public ScreenState {
    Q_OBJECT

public:
    WelcomeState() : ScreenState(SceneType::WELCOME) {}

    void Enter() override;
    void Exit() override;
    bool HandleMessage(GameStateManager& parGameStateManager, Message parMessage) override;

protected:
    QList<Route> GetRoutes() const override;
    void SetUpScreen(SceneLayout& parRoot) override;
};

} // namespace Kestrom
