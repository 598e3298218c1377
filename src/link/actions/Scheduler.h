#pragma once

#include "engine/scene/Behaviour.h"
#include "link/actions/SchedulableServerAction.h"

#include <deque>
#include <map>

namespace Kestrom {

/// A lasting change of a match, which a later message ends.
class Terminable {
public:
    virtual engine::Routine Terminate() = 0;

protected:
    ~Terminable() = default;
};

/// Runs schedulable actions one at a time, in order, and keeps those that cannot run yet.
class Scheduler : public engine::Behaviour {
    Q_OBJECT

public:
    void QueueAction(std::shared_ptr<SchedulableServerAction> parAction);
    /// Queues a `CustomSchedulableAction`.
    void QueueRoutine(std::function<engine::Routine()> parToRun);
    /// Null when nothing is queued.
    SchedulableServerAction* RunningAction() const;

    void PutActionAside(std::shared_ptr<SchedulableServerAction> parAction);
    void PutSignInActionAside(std::shared_ptr<SignInSchedulableServerAction> parAction);
    engine::Routine EmptyWaitingActionsInScheduler();
    engine::Routine EmptyWaitingSignInActionsInScheduler();

    /// Whether a `T` is held or put aside.
    template <class T>
    bool HasWaitingSignInAction() const {
        const auto locIsMatch = [](const auto& parAction) { return dynamic_cast<T*>(parAction.get()) != nullptr; };
        return std::ranges::any_of(waitingSignInActions, locIsMatch) || std::ranges::any_of(waitingActions, locIsMatch);
    }
    /// The same by the class's full name.
    bool HasWaitingSignInAction(const char* parClassName) const;
    /// Whether a `T` waits its turn in the queue, behind the running action.
    template <class T>
    bool IsQueued() const {
        return std::any_of(schedulableActions.begin() + (schedulableActions.empty() ? 0 : 1), schedulableActions.end(),
                           [](const auto& parAction) { return dynamic_cast<T*>(parAction.get()) != nullptr; });
    }

    void AddTeminableAction(int parId, std::shared_ptr<Terminable> parTerminable);
    void TerminateAction(int parId);
    void ClearTerminableActions() { terminables.clear(); }

private:
    friend class SchedulableServerAction;

    void NextAction();
    void StartHead();

    std::deque<std::shared_ptr<SchedulableServerAction>> schedulableActions;
    std::vector<std::shared_ptr<SchedulableServerAction>> waitingActions;
    std::vector<std::shared_ptr<SignInSchedulableServerAction>> waitingSignInActions;
    std::map<int, std::shared_ptr<Terminable>> terminables;
    bool isHeadDue = false;
    bool isStartingHeads = false;
};

} // namespace Kestrom
