/*
 * Moves an action from its arrival to its turn and on to the next action. `Run` calls the `Submit`
 * of the action's kind, which queues it or puts it aside; the scheduler later starts
 * `ScheduledRun`, and `Next` gives the turn away.
 */
#include "link/actions/SchedulableServerAction.h"

#include "app/ApplicationManager.h"
#include "link/actions/Scheduler.h"
#include "link/net/CurrentMatch.h"
#include "link/net/account/AuthenticationManager.h"

namespace Kestrom {
namespace {

Scheduler& TheScheduler() {
    return engine::Require(ApplicationManager::scheduler, "scheduler");
}

} // namespace

engine::Routine SchedulableServerAction::Run() {
    return RunSubmission(Self<SchedulableServerAction>());
}

// The parameter keeps the action alive across the wait, which a member coroutine's `this` would
// not.
engine::Routine SchedulableServerAction::RunSubmission(std::shared_ptr<SchedulableServerAction> parAction) {
    parAction->Submit();
    co_await engine::NextFrame{};
}

void SchedulableServerAction::Submit() {
    TheScheduler().QueueAction(Self<SchedulableServerAction>());
}

engine::Routine SchedulableServerAction::ScheduledRun() {
    // An action may be queued again while the end of its last turn still runs.
    const int locTurn = ++turnCount;
    hasNextBeenCalled = false;
    try {
        Initialize();
        co_await ConcreteRun();
    } catch (...) {
        engine::LogFailure(std::current_exception());
    }
    // If the action was queued again and has begun turn 2 while turn 1 finishes, 1 differs from 2,
    // and the old turn must not hand over for the new one.
    if (locTurn == turnCount && !hasNextBeenCalled) {
        engine::Log::Warning(QString("Next will be automatically called cause you did not call it : ") +
                             metaObject()->className());
        co_await Next();
    }
}

engine::Routine SchedulableServerAction::Next(double parDelayInSecond) {
    const CurrentMatch* locMatch = CurrentMatch::Get();
    if (!forceAutoRun && parDelayInSecond > 0 && locMatch && locMatch->Animates())
        co_await engine::Seconds{parDelayInSecond};
    // The flag is set before the hand-over. The second test keeps an action that is not at the
    // head from ending another's turn.
    if (!std::exchange(hasNextBeenCalled, true) && TheScheduler().RunningAction() == this)
        TheScheduler().NextAction();
}

void DelayedSchedulableServerAction::Submit() {
    if (CanBeRun())
        SchedulableServerAction::Submit();
    else
        TheScheduler().PutActionAside(Self<DelayedSchedulableServerAction>());
}

void SignInSchedulableServerAction::Submit() {
    if (AuthenticationManager::IsSignInComplete())
        DelayedSchedulableServerAction::Submit();
    else
        TheScheduler().PutSignInActionAside(Self<SignInSchedulableServerAction>());
}

engine::Routine CustomSchedulableAction::ConcreteRun() {
    co_await toRun();
    co_await Next();
}

} // namespace Kestrom
