#pragma once

#include "link/actions/SchedulableServerAction.h"

// The messages of the solo campaign.
namespace Kestrom {

class MessageTable;
void RegisterSoloMessages(MessageTable& parTable);

/// An act of the solo campaign has been unlocked: an open solo screen shows its lanes again.
class ActUnlocked : public SchedulableServerAction {
    Q_OBJECT
    FIELD(int, id);

protected:
    engine::Routine ConcreteRun() override;
};

} // namespace Kestrom
