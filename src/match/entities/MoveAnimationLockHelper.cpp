/*
 * Keeps a flag on an item that tells other routines to hold back while its move plays.
 * AddLockInSequence raises the flag at once and appends its release to the sequence, while WaitFor
 * polls it once per frame.
 */
#include "match/entities/MoveAnimationLockHelper.h"

#include "match/entities/GameCard.h"

namespace Kestrom {

void MoveAnimationLockHelper::Initialise(GameCard* parGameCard) {
    gameCard = parGameCard;
}

engine::Timeline MoveAnimationLockHelper::AddLockInSequence(QQuickItem* parItem, engine::Timeline parSequence) {
    auto* locLock = &engine::Require(engine::GetComponent<MoveAnimationLockHelper>(parItem), "move lock");
    locLock->SetDoesLockMoveAnimation(true);
    // Steps appended to the returned sequence later play after the release, so they are not
    // covered by this lock.
    return parSequence.AppendCallback(locLock, [locLock] { locLock->SetDoesLockMoveAnimation(false); });
}

bool MoveAnimationLockHelper::IsLocked(QQuickItem* parItem) {
    const auto* locLock = engine::GetComponent<MoveAnimationLockHelper>(parItem);
    return locLock && locLock->isMoveAnimationLocked;
}

engine::Routine MoveAnimationLockHelper::WaitFor(QPointer<QQuickItem> parItem) {
    while (IsLocked(parItem))
        co_await engine::NextFrame{};
}

} // namespace Kestrom
