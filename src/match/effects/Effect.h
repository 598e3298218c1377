#pragma once

#include "link/actions/SchedulableServerAction.h"
#include "link/actions/TargetedAction.h"
#include "match/Ref.h"

namespace Kestrom {

class GameCard;
class GameEntity;
class QuorinGame;

/// The token of a card while it is seen on the board; none for a card in a hand or out of sight.
GameEntity* BoardTokenOf(const GameCard* parCard);

/// A line of the game server that changes the match, shows the change, and holds the next line for as long as
/// that takes. Its parts are: the name, the source's id, then those of its kind.
class Effect : public SchedulableServerAction {
    Q_OBJECT

public:
    /// Reads the parts first if they have not been read.
    GameEntity* GetSource();
    /// A line that cannot be applied is logged and dropped, and the next one runs.
    engine::Routine ScheduledRun() override;

    Ref<GameEntity> source;
    QPointer<QuorinGame> quorinGame;

protected:
    /// Only reads the parts: it runs more than once for a line.
    void Initialize() override;

    /// The match root; a `Failure` without one.
    QuorinGame& Game() const;
    /// None for an id that names no entity, or one of another kind; a `Failure` for a part that is no id.
    template <class T = GameEntity>
    T* EntityAt(int parIndex) const {
        return qobject_cast<T*>(AnyEntityAt(parIndex));
    }
    /// What the line cannot do without; a `Failure` that drops the line.
    template <class T>
    static T& Need(T* parObject, const char* parWhat) {
        if (!parObject)
            throw engine::Failure(QString("The effect has no ") + parWhat);
        return *parObject;
    }

    /// Logs a failure, and hands over unless the line has.
    engine::Routine Drop(std::exception_ptr parFailure);

private:
    GameEntity* AnyEntityAt(int parIndex) const;
};

/// An effect from a source to a target. A spark from one to the other is shown before the effect itself.
class TargetedEffect : public Effect, public TargetedAction {
    Q_OBJECT

public:
    GameEntity* GetTarget();
    QObject* SourceObject() override;
    QObject* TargetObject() override;
    engine::Routine ScheduledRun() override;

    Ref<GameEntity> target;

protected:
    void Initialize() override;
    /// The card that is the target; a `Failure` for anything else.
    GameCard& TargetCard() const;
    /// Whether an artifact that was just found goes to the puzzle before this line.
    virtual bool DoesHandArtifactOver() const { return true; }

private:
    engine::Routine PlaySourceToTarget();
    engine::Routine HandActiveArtifactOver();
};

/// A targeted effect with an amount.
class QuantifiedTargetedEffect : public TargetedEffect {
    Q_OBJECT

public:
    int quantity = 0;

protected:
    void Initialize() override;
};

} // namespace Kestrom
