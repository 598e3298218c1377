#pragma once

#include "data/Enums.h"
#include "link/actions/SchedulableServerAction.h"
#include "match/QuorinGame.h"

// What the player has just earned, shown one reward at a time, and the way back once a match is over.
namespace Kestrom {

class EntryRewardLayout;
class MessageTable;
void RegisterRewardMessages(MessageTable& parTable);

/// The base of every reward message. The newest one is the application root's `hackLastReward` until it has been
/// shown and closed; whatever waited for the rewards runs after that.
class Reward : public SignInSchedulableServerAction {
    Q_OBJECT
    /// Where it comes from: a word, and after "_" one parameter.
    FIELD(QString, source);

public:
    Reward();

    /// Not while a match root exists, nor while a purchase is under way.
    bool CanBeRun() const override;
    int GetPriority() const override { return 100; }

protected:
    /// The origin line, the panel until the player closes it, and the last reward's bookkeeping.
    engine::Routine GetStartRoutine(QPointer<EntryRewardLayout> parEntryRewardLayout);
    /// Once the newest reward is done with, whatever waited for the rewards runs.
    engine::Routine ReleaseWaitingActions();
    /// Takes the panel of the reward's type, fills it and shows it.
    engine::Routine ConcreteRun() override;
    virtual RewardType GetRewardType() const = 0;
    /// The panel is the one of `GetRewardType`; each message checks that it is of the class it fills.
    virtual void FillPanel(EntryRewardLayout& parPanel) = 0;
    /// What the small icon of the kind is given: nothing, a count, a card id or an item's reference.
    virtual QString GetInfoValue() const { return {}; }
    /// The kind whose icon the panel shows; one panel can serve several kinds.
    virtual RewardType GetInfoType() const { return GetRewardType(); }
};

/// An amount of something: the panel shows the number.
class QuantityReward : public Reward {
    Q_OBJECT
    FIELD(int, quantity);

protected:
    void FillPanel(EntryRewardLayout& parPanel) override;
    virtual QString GetText() const { return QString::number(quantity); }
};

class CoinReward : public QuantityReward {
    Q_OBJECT

protected:
    RewardType GetRewardType() const override { return RewardType::COIN; }
};

class GemReward : public QuantityReward {
    Q_OBJECT

protected:
    RewardType GetRewardType() const override { return RewardType::GEM; }
};

class DustReward : public QuantityReward {
    Q_OBJECT

protected:
    RewardType GetRewardType() const override { return RewardType::DUST; }
};

/// Made by the client when a match stops: once every reward has been shown, it returns the player to the screen
/// that the match belongs to.
class RewardCompleted : public DelayedSchedulableServerAction {
    Q_OBJECT
    FIELD(Kestrom::QuorinGame::GameType, gameType, QuorinGame::GameType::NONE);
    FIELD(bool, isPractice);

public:
    /// Not while a level-up reward waits to be shown.
    bool CanBeRun() const override;

protected:
    engine::Routine ConcreteRun() override;
};

} // namespace Kestrom
