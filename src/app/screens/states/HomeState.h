#pragma once

#include "app/screens/states/ScreenState.h"

namespace Kestrom {

/// The screen that the player returns to between activities.
class HomeState : public ScreenState {
    Q_OBJECT

public:
    HomeState() : ScreenState(SceneType::HOME) {}

    static constexpr int MIN_LEVEL_FOR_WAR_EFFORT_MEDALLION = 4;

protected:
    QList<Route> GetRoutes() const override;
    void SetUpScreen(SceneLayout& parRoot) override;

private:
    engine::Routine CompleteTransitionRoutine();
    static engine::Routine LastActionsRoutine();
};

} // namespace Kestrom
