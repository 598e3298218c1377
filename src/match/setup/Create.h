#pragma once

#include "link/actions/ServerAction.h"

namespace Kestrom {

class GameEntity;
class QuorinGame;

/// A line that makes one entity and registers it under the id in its first part.
/// Each checks all that it names before it builds anything.
class Create : public ServerAction {
    Q_OBJECT

protected:
    engine::Routine ConcreteRun() final;
    virtual void Build(QuorinGame& parGame) = 0;
    /// For an entity that is part of the scene.
    void Register(QuorinGame& parGame, GameEntity& parEntity) const;

    int gameId = 0;
};

class CreateGame : public Create {
    Q_OBJECT

protected:
    void Build(QuorinGame& parGame) override;
};

class CreatePlayer : public Create {
    Q_OBJECT

protected:
    void Build(QuorinGame& parGame) override;
};

class CreateNaturalAbility : public Create {
    Q_OBJECT

protected:
    void Build(QuorinGame& parGame) override;
};

class CreateCancel : public Create {
    Q_OBJECT

protected:
    void Build(QuorinGame& parGame) override;
};

class CreateSkip : public Create {
    Q_OBJECT

protected:
    void Build(QuorinGame& parGame) override;
};

} // namespace Kestrom
