#pragma once

#include "link/actions/ServerAction.h"

namespace Kestrom {

class GameEntity;
class Location;
class QuorinGame;

/// "~query": the entity that is acting, and every answer that the player may give.
class Query : public ServerAction {
    Q_OBJECT

public:
    /// A single entity, or the cell through which a target is reached and that target.
    using Answer = std::pair<int, int>;
    static constexpr int NO_TARGET = -1;

    Query();

    /// The entities that become clickable.
    const QList<int>& GetGameObjectIds() const { return gameObjectIds; }
    bool IsReplyValid(int parTargetGameId) const { return IsReplyValid(parTargetGameId, NO_TARGET); }
    bool IsReplyValid(int parLocationGameId, int parTargetGameId) const {
        return gameObjectResults.contains(Answer(parLocationGameId, parTargetGameId));
    }
    /// The cell listed last for that target.
    Location* GetDefaultPathTo(const GameEntity* parGameEntity) const;

protected:
    void Initialize() override;
    engine::Routine ConcreteRun() override;

private:
    void ReadAnswers();
    void BounceTauntingTokens(const QuorinGame& parGame) const;
    void GiveCues(QuorinGame& parGame) const;
    void SendPseudoRandomChoice(QuorinGame& parGame) const;
    GameEntity* GetLandToBuild(const QuorinGame& parGame) const;

    int sourceId = 0;
    QList<int> gameObjectIds;
    QList<Answer> gameObjectResults;
};

} // namespace Kestrom
