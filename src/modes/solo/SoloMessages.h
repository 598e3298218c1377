#pragma once

#include "core/actions/SchedulableServerAction.h"

// The messages of the solo campaign.
namespace Kestrom {

class MessageTable;
void RegisterSoloMessages(MessageTable& parTable);

/// An act of the solo campaign has been unlocked. The solo screen reads its lanes from the rooms when it is shown.
class ActUnlocked : public SchedulableServerAction {
    Q_OBJECT
    FIELD(int, id);

protected:
    engine::Routine ConcreteRun() override;
};

} // namespace Kestrom
