#pragma once

#include "link/actions/SchedulableServerAction.h"

namespace Kestrom {

class MessageTable;
void RegisterEventMessages(MessageTable& parTable);

/// The server refused an event's step: told on the event screen, if it is shown.
class CommunityEventFail : public ServerAction {
    Q_OBJECT
    /// A text key, or a text shown as it is.
    FIELD(QString, errorMessage);

protected:
    engine::Routine ConcreteRun() override;
};

/// The egg has hatched into the avatar `id`; below 0 nothing hatched.
class EggHatch : public SchedulableServerAction {
    Q_OBJECT
    FIELD(int, id, -1);

protected:
    engine::Routine ConcreteRun() override;
};

} // namespace Kestrom
