#pragma once

#include "link/actions/SchedulableServerAction.h"

namespace Kestrom {

class GameEntity;

/// "$playEmote": an emote that a player of the match sent, shown beside that player's orb.
class PlayEmote : public ServerAction {
    Q_OBJECT
    FIELD(qint64, accountId);
    FIELD(int, emoteId);

protected:
    engine::Routine ConcreteRun() override;
};

/// "~flash": makes an entity flash for a moment. The queue goes on at once.
class Flash : public SchedulableServerAction {
    Q_OBJECT

public:
    QPointer<GameEntity> target;

protected:
    engine::Routine ConcreteRun() override;
};

} // namespace Kestrom
