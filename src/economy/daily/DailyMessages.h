#pragma once

#include "data/Enums.h"
#include "link/actions/SchedulableServerAction.h"

// The messages of the daily welcome rewards, the daily quests and the gold miner.
namespace Kestrom {

class DailyQuest;
class MessageTable;

/// The grade of a gold miner's claim, sent by name.
enum class AnnuityRewardType { NORMAL, ABOVE_AVERAGE, JACKPOT };

void RegisterDailyMessages(MessageTable& parTable);

/// A daily welcome reward was just earned in `oldGridId`: stamped on the home screen now, or when it is next entered.
class NewDailyReward : public SignInSchedulableServerAction {
    Q_OBJECT
    FIELD(QString, oldGridId);

public:
    int GetPriority() const override { return 30; }

protected:
    engine::Routine ConcreteRun() override;
};

/// Shows the grid of the reward just earned on the shared panel, and ends once the player has closed it.
engine::Routine ShowDailyRewardPanel(QString parPreviousGridId);

class NewDailyQuest : public SignInSchedulableServerAction {
    Q_OBJECT
    FIELD(int, id);

public:
    int GetPriority() const override { return 40; }

protected:
    engine::Routine ConcreteRun() override;
};

/// A quest that takes the place of a rerolled one.
class ReplaceDailyQuest : public SchedulableServerAction {
    Q_OBJECT
    FIELD(int, id);

protected:
    engine::Routine ConcreteRun() override;
};

/// Progress on a quest: kept for the reward overlay when it completes one, else shown on a banner. Waits for the
/// end of a match.
class DailyQuestProgress : public DelayedSchedulableServerAction {
    Q_OBJECT
    FIELD(int, id);
    FIELD(int, oldProgression);

public:
    engine::Routine Run() override;
    bool CanBeRun() const override;

    QPointer<DailyQuest> dailyQuest;

protected:
    engine::Routine ConcreteRun() override;
};

/// Made by the client: one banner for a quest's progress, which goes on by itself.
class DailyQuestNotification : public SchedulableServerAction {
    Q_OBJECT
    FIELD(int, id);
    FIELD(int, oldProgression);

protected:
    engine::Routine ConcreteRun() override;
};

class AnnuityPending : public SignInSchedulableServerAction {
    Q_OBJECT
    /// The account's `annuityDueDays` is what counts.
    FIELD(int, days);

public:
    int GetPriority() const override { return 105; }

protected:
    engine::Routine ConcreteRun() override;
};

/// The gold miner has paid: a short message with the grade of the claim.
class AnnuityClaimed : public SchedulableServerAction {
    Q_OBJECT
    FIELD(QString, maxType);
    /// 1 for the texts of a long absence.
    FIELD(int, longDelay);

public:
    /// The key of the text that the claim shows.
    static QString TextKey(AnnuityRewardType parType, bool parIsLongDelay);

    AnnuityRewardType maxAnnuityRewardType = AnnuityRewardType::NORMAL;

public:
    engine::Routine Run() override;

protected:
    engine::Routine ConcreteRun() override;
};

} // namespace Kestrom
