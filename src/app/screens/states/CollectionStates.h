#pragma once

#include "app/screens/states/ScreenState.h"

namespace Kestrom {

/// The card collection. It shares its scene with blueprint edition.
class CollectionState : public ScreenState {
    Q_OBJECT

public:
    CollectionState() : ScreenState(SceneType::COLLECTION) {}

    void Enter() override;
    void Exit() override;

protected:
    QList<Route> GetRoutes() const override;
    void SetUpScreen(SceneLayout& parRoot) override;
};

/// The making of a deck from a blueprint, within the collection scene.
class BlueprintEditionState : public ScreenState {
    Q_OBJECT

public:
    BlueprintEditionState() : ScreenState(SceneType::COLLECTION) {}

    void Enter() override;
    void Exit() override;

protected:
    QList<Route> GetRoutes() const override;
    void SetUpScreen(SceneLayout& parRoot) override;
};

} // namespace Kestrom
