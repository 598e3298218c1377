#pragma once

#include "match/entities/GameEntity.h"

namespace Kestrom {

/// The answer that takes back what the player has begun. Its collider lies behind everything else.
class CancelComponent : public GameEntity {
    Q_OBJECT
    QML_ELEMENT

public:
    void SendGameReply(GameEntity* parSecondEntity) override;
    void DisableCollider() override {}
    bool GetIsEnabled() const { return isGameReplyEnabled; }

    /// Runs once, at the next cancel. An owner has one action at most.
    void AddCancelAction(QObject* parOwner, std::function<void()> parAction);
    void RemoveCancelAction(QObject* parOwner);

private:
    struct CancelAction {
        QPointer<QObject> owner;
        std::function<void()> run;
    };

    QList<CancelAction> cancelActions;
};

} // namespace Kestrom
