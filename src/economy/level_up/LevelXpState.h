#pragma once

#include "link/actions/SchedulableServerAction.h"

namespace Kestrom {

class MessageTable;
void RegisterLevelMessages(MessageTable& parTable);

/// How the account's level and experience moved in a match: the end panel's badge fills its bar level by level,
/// with a flourish for each level gained. The badges are frozen at the old values as soon as the line arrives.
class LevelXpState : public DelayedSchedulableServerAction {
    Q_OBJECT
    /// Seconds to fill one whole bar.
    FIELD(double, fillDuration, 2.0);
    /// Seconds that the flourish stays for each level gained.
    FIELD(double, levelUpAnimationDuration, 1.5);
    FIELD(int, oldLevel);
    FIELD(int, oldLevelXp);
    FIELD(int, oldNextLevelXp);
    FIELD(int, newLevel);
    FIELD(int, newLevelXp);
    /// 0 when the new level has no further step.
    FIELD(int, newNextLevelXp);

public:
    engine::Routine Run() override;
    /// Once the match has ended, or when there is no match.
    bool CanBeRun() const override;
    engine::Routine StartXpIncrease(int parInitialLevel, int parNewLevel, float parInitialLevelProgression,
                                    float parNextLevelProgression);

protected:
    engine::Routine ConcreteRun() override;
};

} // namespace Kestrom
