#pragma once

#include "app/screens/states/ScreenState.h"

namespace Kestrom {

/// The market.
class ShopState : public ScreenState {
    Q_OBJECT

public:
    ShopState() : ScreenState(SceneType::MARKET) {}

protected:
    void SetUpScreen(SceneLayout& parRoot) override;
};

/// The opening of chests, which no game search may interrupt.
class ChestOpeningState : public ScreenState {
    Q_OBJECT

public:
    ChestOpeningState() : ScreenState(SceneType::CHEST_OPENING) {}

    void AskToEnter(const std::function<void()>& parEnter) override;
    void Exit() override;

protected:
    void SetUpScreen(SceneLayout& parRoot) override;

private:
    static engine::Routine StartCameraAfterSlide();
};

/// The reward of a new level.
class RewardState : public ScreenState {
    Q_OBJECT

public:
    RewardState() : ScreenState(SceneType::REWARD) {}

    bool HandleMessage(GameStateManager& parGameStateManager, Message parMessage) override;

protected:
    QList<Route> GetRoutes() const override;
    void SetUpScreen(SceneLayout& parRoot) override;
};

/// The screen of the running community event.
class CommunityEventState : public ScreenState {
    Q_OBJECT

public:
    CommunityEventState() : ScreenState(SceneType::COMMUNITY_EVENT) {}

    void Enter() override;

protected:
    void SetUpScreen(SceneLayout& parRoot) override;
};

/// The player's profile.
class ProfileState : public ScreenState {
    Q_OBJECT

public:
    ProfileState() : ScreenState(SceneType::PROFILE) {}

protected:
    void SetUpScreen(SceneLayout& parRoot) override;
};

} // namespace Kestrom
