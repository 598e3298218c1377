/*
 * Runs queued actions one at a time. The action at the front holds the turn and stays in the queue
 * until its `Next` calls `NextAction`, which removes it, adjusts the effects of those behind it
 * and starts the new head. Actions that cannot run yet wait in two separate lists, and go through
 * `Run` again when these are emptied. Terminable actions are kept apart by number until they are
 * ended.
 */
#include "link/actions/Scheduler.h"

#include "link/actions/TargetedAction.h"
#include "link/net/CurrentMatch.h"

#include <QScopedValueRollback>

namespace Kestrom {
namespace {

// The parameter owns the action for the whole turn, because `NextAction` takes it out of the queue
// while its routine may still be running.
engine::Routine RunTurn(std::shared_ptr<SchedulableServerAction> parAction) {
    co_await parAction->ScheduledRun();
}

engine::Routine RunTermination(std::shared_ptr<Terminable> parTerminable) {
    co_await parTerminable->Terminate();
}

struct Ends {
    QObject* source;
    QObject* target;
    bool operator==(const Ends&) const = default;
};

/// Nothing for an action that is no targeted effect, or whose parts are bad: its own turn reports that.
std::optional<Ends> EndsOf(SchedulableServerAction& parAction) {
    try {
        if (auto* locEffect = dynamic_cast<TargetedAction*>(&parAction))
            return Ends{locEffect->SourceObject(), locEffect->TargetObject()};
    } catch (const engine::Failure&) {
    }
    return std::nullopt;
}

/// The effect that travels from a source to a target is not played twice in a row.
void ApplySamePairRule(SchedulableServerAction& parPrevious, SchedulableServerAction& parNext) {
    // Equal ends mean that the next action is a targeted one too, so the cast to a reference
    // cannot throw.
    if (const auto locEnds = EndsOf(parPrevious); locEnds && locEnds == EndsOf(parNext))
        dynamic_cast<TargetedAction&>(parNext).doesTriggerSourceToTargetFx = false;
}

/// One effect from one source plays on all its targets almost at once.
void ApplySimultaneousTargetsRule(SchedulableServerAction& parHead, SchedulableServerAction& parSecond) {
    const auto* locEffect = dynamic_cast<TargetedAction*>(&parHead);
    if (!locEffect || !locEffect->CanPlaySimultaneously() || typeid(parHead) != typeid(parSecond))
        return;
    const auto locFirst = EndsOf(parHead);
    const auto locSecond = EndsOf(parSecond);
    // For two effects of one class, A to B then A to C, the first skips its delay. A to B twice
    // does not qualify, nor does a source that is null or the match itself.
    if (locFirst && locSecond && locFirst->source && !dynamic_cast<CurrentMatch*>(locFirst->source) &&
        locFirst->source == locSecond->source && locFirst->target != locSecond->target)
        parHead.forceAutoRun = true;
}

} // namespace

void Scheduler::QueueAction(std::shared_ptr<SchedulableServerAction> parAction) {
    schedulableActions.push_back(std::move(parAction));
    // A size of 1 means that nobody held the turn. While an action runs it is still counted, so a
    // newcomer makes at least 2 and waits.
    if (schedulableActions.size() == 1)
        StartHead();
}

void Scheduler::QueueRoutine(std::function<engine::Routine()> parToRun) {
    QueueAction(std::make_shared<CustomSchedulableAction>(std::move(parToRun)));
}

SchedulableServerAction* Scheduler::RunningAction() const {
    return schedulableActions.empty() ? nullptr : schedulableActions.front().get();
}

void Scheduler::NextAction() {
    // The queue must not be empty here; `Next` ensures that by checking the running action first.
    // The local pointer keeps the finished action alive for the comparison below.
    const auto locPrevious = std::move(schedulableActions.front());
    schedulableActions.pop_front();
    if (schedulableActions.empty())
        return;
    // Both rules set flags that the actions read during their turns, so they have to come before
    // `StartHead`.
    ApplySamePairRule(*locPrevious, *schedulableActions[0]);
    if (schedulableActions.size() > 1)
        ApplySimultaneousTargetsRule(*schedulableActions[0], *schedulableActions[1]);
    StartHead();
}

// A loop, so that a long run of actions that finish at once does not nest.
void Scheduler::StartHead() {
    // If A finishes inside its own start, the nested call only sets this flag and returns, and the
    // loop below then starts B. The flag is set only with an action in the queue, so `front` is
    // valid.
    isHeadDue = true;
    if (isStartingHeads)
        return;
    const QScopedValueRollback locStarting(isStartingHeads, true);
    while (std::exchange(isHeadDue, false))
        StartRoutine(RunTurn(schedulableActions.front()));
}

void Scheduler::PutActionAside(std::shared_ptr<SchedulableServerAction> parAction) {
    waitingActions.push_back(std::move(parAction));
}

void Scheduler::PutSignInActionAside(std::shared_ptr<SignInSchedulableServerAction> parAction) {
    waitingSignInActions.push_back(std::move(parAction));
}

engine::Routine Scheduler::EmptyWaitingActionsInScheduler() {
    // The list is emptied before the loop, so an action that still cannot run puts itself aside in
    // the new list, not in the one being walked.
    for (const auto& locAction : std::exchange(waitingActions, {}))
        StartRoutine(locAction->Run());
    co_await engine::NextFrame{};
}

engine::Routine Scheduler::EmptyWaitingSignInActionsInScheduler() {
    // The sort is stable: priorities 2, 1, 1 become 1, 1, 2, with the two equal ones in order of
    // arrival.
    std::ranges::stable_sort(waitingSignInActions, {}, &SignInSchedulableServerAction::GetPriority);
    for (const auto& locAction : std::exchange(waitingSignInActions, {}))
        StartRoutine(locAction->Run());
    co_await engine::NextFrame{};
}

bool Scheduler::HasWaitingSignInAction(const char* parClassName) const {
    // `inherits` also accepts a base class's name. Actions already in the queue are not searched.
    const auto locIsMatch = [=](const auto& parAction) { return parAction->inherits(parClassName); };
    return std::ranges::any_of(waitingSignInActions, locIsMatch) || std::ranges::any_of(waitingActions, locIsMatch);
}

void Scheduler::AddTeminableAction(int parId, std::shared_ptr<Terminable> parTerminable) {
    // For a number already in use the first entry stays, and the new one is dropped.
    if (!terminables.try_emplace(parId, std::move(parTerminable)).second)
        engine::Log::Warning(QString("Terminable %1 is already in terminable table").arg(parId));
}

void Scheduler::TerminateAction(int parId) {
    // Extracting the entry first means that a second call with the same number finds nothing and
    // does nothing, as for an unknown number.
    if (const auto locEntry = terminables.extract(parId))
        StartRoutine(RunTermination(locEntry.mapped()));
}

} // namespace Kestrom
