/*
 * Decides whether a scene object counts as active, and starts and stops its routines. Closures and
 * timers are first wrapped in a small coroutine, so that they all pass through the `StartRoutine`
 * that takes a `Routine`, with its check for activity. The handles are kept in `routines`, where
 * `StopAllRoutines`, which the destructor also calls, finds them.
 */
#include "engine/scene/Script.h"

#include "engine/scene/Lifecycle.h"

namespace engine {
namespace {

quint64 nextSerial = 0;

// The closure is taken by value and so lives in this coroutine's frame: a lambda that is itself a
// coroutine reads its captures through the lambda object, which has to outlast it.
Routine RunClosure(std::function<Routine()> parMakeRoutine) {
    co_await parMakeRoutine();
}

Routine CallAfter(double parSeconds, std::function<void()> parAction) {
    co_await Seconds{parSeconds};
    parAction();
}

} // namespace

Script::Script(QObject* parSelf) : self(parSelf), serial(nextSerial++) {}

Script::~Script() {
    StopAllRoutines();
}

bool Script::IsItemActive() const {
    const QQuickItem* locItem = Item();
    return areFieldsFilled && !isDying && locItem && locItem->window() && locItem->isVisible();
}

bool Script::IsActiveAndEnabled() const {
    return isBehaviourEnabled && IsItemActive();
}

void Script::SetBehaviourEnabled(bool parIsEnabled) {
    if (std::exchange(isBehaviourEnabled, parIsEnabled) != parIsEnabled)
        ActivityChanged();
}

void Script::ActivityChanged() {
    if (Lifecycle::Exists())
        Lifecycle::Get().Changed(*this);
}

RoutineHandle Script::StartRoutine(Routine parRoutine) {
    if (!IsActiveAndEnabled()) {
        if (!isDying)
            Log::Warning(QString("Routine not started: %1 is inactive").arg(self->metaObject()->className()));
        return {};
    }
    // Ended routines are swept out only when the list is full, just before it would have to grow.
    if (routines.size() == routines.capacity())
        std::erase_if(routines, [](const RoutineHandle& parHandle) { return !parHandle.IsRunning(); });

    // The first step may stop all routines of this object, so the routine is listed before it runs.
    RoutineHandle locHandle = RoutineRunner::Get().Add(std::move(parRoutine));
    routines.push_back(locHandle);
    RoutineRunner::Get().StepFirst(locHandle);
    return locHandle;
}

RoutineHandle Script::StartRoutine(std::function<Routine()> parMakeRoutine) {
    return StartRoutine(RunClosure(std::move(parMakeRoutine)));
}

RoutineHandle Script::StartTimer(double parSeconds, std::function<void()> parAction) {
    return StartRoutine(CallAfter(parSeconds, std::move(parAction)));
}

void Script::StopAllRoutines() {
    // The member list is emptied first, so a start or stop during the loop can't disturb the list
    // being walked.
    for (const RoutineHandle& locRoutine : std::exchange(routines, {}))
        locRoutine.Stop();
}

void Script::WhileEnabled(QMetaObject::Connection parConnection) {
    subscriptions.push_back(std::move(parConnection));
}

} // namespace engine
