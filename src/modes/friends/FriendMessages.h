#pragma once

#include "link/actions/ServerAction.h"

// The server's answers to the friend list's own commands.
namespace Kestrom {

class MessageTable;
void RegisterFriendMessages(MessageTable& parTable);

/// The server took the name of the player who recruited this account.
class RecruiterSet : public ServerAction {
    Q_OBJECT

protected:
    engine::Routine ConcreteRun() override;
};

} // namespace Kestrom
