#pragma once

#include "link/actions/SchedulableServerAction.h"

// The messages about a connection that also reach the screen.
namespace Kestrom {

class MessageTable;
void RegisterConnectionMessages(MessageTable& parTable);

/// Opens the game connection and takes the player's seat. When that fails, the player is told and signed out.
class GameServerFound : public SignInSchedulableServerAction {
    Q_OBJECT
    FIELD(int, gameId);
    FIELD(QString, gameServerIp);
    FIELD(int, gameServerPort);
    /// The game secret.
    FIELD(qint64, s);

public:
    int GetPriority() const override { return 10; }

protected:
    engine::Routine ConcreteRun() override;
};

/// The player's place in the login queue, shown until the next screen; nothing once signed in.
class ConnectionQueueProgress : public SchedulableServerAction {
    Q_OBJECT
    FIELD(int, index);

protected:
    engine::Routine ConcreteRun() override;
};

} // namespace Kestrom
