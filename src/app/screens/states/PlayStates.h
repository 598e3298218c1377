#pragma once

#include "app/screens/states/ScreenState.h"

namespace Kestrom {

/// The choice between the ways to play.
class PlayMenuState : public ScreenState {
    Q_OBJECT

public:
    PlayMenuState() : ScreenState(SceneType::PLAY_MENU) {}

protected:
    QList<Route> GetRoutes() const override;
    void SetUpScreen(SceneLayout& parRoot) override;
};

/// The solo quest lanes.
class SoloState : public ScreenState {
    Q_OBJECT

public:
    SoloState() : ScreenState(SceneType::SOLO_MODE) {}

    /// Going back with the replay list open only closes the list.
    bool HandleMessage(GameStateManager& parGameStateManager, Message parMessage) override;

protected:
    QList<Route> GetRoutes() const override;
    void SetUpScreen(SceneLayout& parRoot) override;
};

/// The choice of a deck for the mode in `GameStateManager::GetDeckSelectionMode`.
class DeckSelectionState : public ScreenState {
    Q_OBJECT

public:
    DeckSelectionState() : ScreenState(SceneType::DECK_SELECTION) {}

    bool HandleMessage(GameStateManager& parGameStateManager, Message parMessage) override;

protected:
    QList<Route> GetRoutes() const override;
    void SetUpScreen(SceneLayout& parRoot) override;
};

/// A private or tournament lobby.
class GameLobbyState : public ScreenState {
    Q_OBJECT

public:
    GameLobbyState() : ScreenState(SceneType::LOBBY) {}

protected:
    QList<Route> GetRoutes() const override;
    void SetUpScreen(SceneLayout& parRoot) override;
};

/// The Riridud draft.
class PandoraState : public ScreenState {
    Q_OBJECT

public:
    PandoraState() : ScreenState(SceneType::PANDORA_MODE) {}

protected:
    QList<Route> GetRoutes() const override;
    void SetUpScreen(SceneLayout& parRoot) override;
};

} // namespace Kestrom
