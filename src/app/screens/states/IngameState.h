#pragma once

#include "app/screens/states/ScreenState.h"

namespace Kestrom {

/// A match. Its scene comes without a slide, behind the versus splash.
class IngameState : public ScreenState {
    Q_OBJECT

public:
    IngameState() : ScreenState(SceneType::INGAME) {}

    void Enter() override;
    void Exit() override;

protected:
    QList<Route> GetRoutes() const override;
    void SetUpScreen(SceneLayout& parRoot) override;
};

} // namespace Kestrom
