#pragma once

#include "app/screens/states/ScreenState.h"

namespace Kestrom {

/// Between the first matches of a new account. It leads only to a match or to the collection.
class PrologueState : public ScreenState {
    Q_OBJECT

public:
    PrologueState() : ScreenState(SceneType::PROLOGUE) {}

    void Enter() override;
    bool HandleMessage(GameStateManager& parGameStateManager, Message parMessage) override;

protected:
    QList<Route> GetRoutes() const override;
    void SetUpScreen(SceneLayout& parRoot) override;

private:
    void SetUpTopBarAndSignIn();
};

} // namespace Kestrom
