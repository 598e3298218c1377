#pragma once

#include "standin/StandIn.h"

namespace standin {

/// The community events of the moment: the moon egg, which hatches on request, and the invitations to friends.
class EventsArea : public Area {
public:
    static constexpr qint64 EGG_EVENT = 1;
    static constexpr qint64 INVITE_EVENT = 2;
    /// The avatar that the moon egg holds.
    static constexpr int HATCHED_AVATAR = 28;

    explicit EventsArea(StandIn& parServer);

    void OnSignIn(Connection& parClient, Account& parAccount) override;
    /// The egg's step: 0 while it incubates, 1 once it may hatch.
    void SetEggStep(Account& parAccount, int parStep);

private:
    QJsonObject Events(Account& parAccount);
    void RequestEggHatch(Connection& parClient, Account& parAccount, const Command& parCommand);
    void EventStepEmail(Connection& parClient, Account& parAccount, const Command& parCommand);
    QString StepLine(qint64 parEventId, int parStepIndex) const;
};

} // namespace standin
