#pragma once

#include "link/actions/ServerAction.h"

namespace Kestrom {

/// An action that waits its turn in the `Scheduler`, and keeps it until it hands over with `Next`.
class SchedulableServerAction : public ServerAction {
    Q_OBJECT
    /// `Next` skips its delay.
    FIELD(bool, forceAutoRun);

public:
    engine::Routine Run() override;
    /// The action's turn. It always ends with the hand-over, even after a failure.
    virtual engine::Routine ScheduledRun();
    /// The delay is waited only while a match animates. A second call does nothing.
    engine::Routine Next(double parDelayInSecond = 0);

    /// No `FIELD`: a line that set it would keep the turn for good.
    bool hasNextBeenCalled = false;

protected:
    /// Hands the action to the scheduler, in the way of its kind.
    virtual void Submit();

private:
    static engine::Routine RunSubmission(std::shared_ptr<SchedulableServerAction> parAction);

    int turnCount = 0;
};

/// Put aside while it cannot run, until `Scheduler::EmptyWaitingActionsInScheduler` asks again.
class DelayedSchedulableServerAction : public SchedulableServerAction {
    Q_OBJECT

public:
    virtual bool CanBeRun() const = 0;

protected:
    void Submit() override;
};

/// Held until sign-in is complete, and then released by priority.
class SignInSchedulableServerAction : public DelayedSchedulableServerAction {
    Q_OBJECT

public:
    bool CanBeRun() const override { return true; }
    /// Lower runs first.
    virtual int GetPriority() const = 0;

protected:
    void Submit() override;
};

/// A local routine that takes a turn among the server's actions.
class CustomSchedulableAction : public SchedulableServerAction {
    Q_OBJECT

public:
    explicit CustomSchedulableAction(std::function<engine::Routine()> parToRun) : toRun(std::move(parToRun)) {}

protected:
    engine::Routine ConcreteRun() override;

private:
    std::function<engine::Routine()> toRun;
};

} // namespace Kestrom
