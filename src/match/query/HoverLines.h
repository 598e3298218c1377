#pragma once

#include "link/actions/ServerAction.h"

namespace Kestrom {

class QuorinGame;

/// "~he": the pointer of the active player has reached an entity.
class EnableHoverGameEntity : public ServerAction {
    Q_OBJECT

protected:
    engine::Routine ConcreteRun() override;

private:
    void EnableHover(QuorinGame& parGame) const;

    int gameEntityId = 0;
};

/// "~hd": it has left that entity.
class DisableHoverGameEntity : public ServerAction {
    Q_OBJECT

protected:
    engine::Routine ConcreteRun() override;

private:
    void DisableHover(const QuorinGame& parGame) const;

    int gameEntityId = 0;
};

/// Names the only answers that a guided match lets through next.
class HintPossibleAnswers : public ServerAction {
    Q_OBJECT

protected:
    engine::Routine ConcreteRun() override;
};

} // namespace Kestrom
