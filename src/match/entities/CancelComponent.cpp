/*
 * Runs the stored actions when the player cancels, then sends the reply only if this entity is
 * enabled as an answer.
 */
#include "match/entities/CancelComponent.h"

namespace Kestrom {

void CancelComponent::SendGameReply(GameEntity* parSecondEntity) {
    // The list is emptied before the loop, so an action may add or remove entries without
    // disturbing it.
    for (const CancelAction& locAction : std::exchange(cancelActions, {}))
        if (locAction.owner)
            locAction.run();
    GameEntity::SendGameReply(parSecondEntity);
    if (GetIsEnabled())
        SendGameReplyCommand(parSecondEntity);
}

void CancelComponent::AddCancelAction(QObject* parOwner, std::function<void()> parAction) {
    RemoveCancelAction(parOwner);
    cancelActions.append({parOwner, std::move(parAction)});
}

void CancelComponent::RemoveCancelAction(QObject* parOwner) {
    cancelActions.removeIf([&](const CancelAction& parAction) { return parAction.owner == parOwner; });
}

} // namespace Kestrom
