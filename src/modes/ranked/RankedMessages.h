#pragma once

#include "data/Enums.h"
#include "link/actions/SchedulableServerAction.h"

// The ranked ladder: its leagues, each match's ranked modes and the change of rank after a match.
namespace Kestrom {

class MessageTable;
void RegisterRankedMessages(MessageTable& parTable);

/// One league, the top one first.
class SetRankValues : public ServerAction {
    Q_OBJECT
    FIELD(QString, name);
    FIELD(int, stars);
    FIELD(int, maxRank);

protected:
    engine::Routine ConcreteRun() override;
};

/// Whether each player plays the coming match ranked; empty stands for neither.
class SetRankedMode : public ServerAction {
    Q_OBJECT
    FIELD(QString, me);
    FIELD(QString, him);

protected:
    engine::Routine ConcreteRun() override;
};

/// A rank that changed with a match. It waits until the match has ended.
class RankState : public DelayedSchedulableServerAction {
    Q_OBJECT
    FIELD(Kestrom::GameMode, gameMode);
    FIELD(int, oldRank);
    FIELD(int, newRank);
    FIELD(int, oldStarsCount);
    FIELD(int, newStarsCount);
    FIELD(QString, reason);

public:
    bool CanBeRun() const override;

protected:
    engine::Routine ConcreteRun() override;
};

} // namespace Kestrom
