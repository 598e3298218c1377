#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/tween/Tween.h"

namespace Kestrom {

class GameCard;

/// Is set while a card or token moves, so that its moves play in the order of the messages.
class MoveAnimationLockHelper : public engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    void Initialise(GameCard* parGameCard);
    /// Locks the item now, and unlocks it at what is now the end of the sequence.
    static engine::Timeline AddLockInSequence(QQuickItem* parItem, engine::Timeline parSequence);
    void SetDoesLockMoveAnimation(bool parDoesLock) { isMoveAnimationLocked = parDoesLock; }

    /// Ends at once when the lock is clear, and also when the item dies; one without a lock is never waited for.
    static engine::Routine WaitFor(QPointer<QQuickItem> parItem);
    static bool IsLocked(QQuickItem* parItem);

    bool isMoveAnimationLocked = false;
    QPointer<GameCard> gameCard;
};

} // namespace Kestrom
