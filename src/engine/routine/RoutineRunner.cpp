/*
 * Owns started routines through shared records, while handles hold only weak references. A routine
 * that finishes, fails or is stopped gives up its coroutine, and its record leaves the list after
 * the step.
 */
#include "engine/routine/RoutineRunner.h"

#include "engine/log/Failure.h"

#include <optional>

namespace engine {

struct RunningRoutine {
    void Step() {
        if (isStopped)
            return;
        isStepping = true;
        if (!routine->Step(isStopped)) {
            isStopped = true;
            Guard([this] { routine->RethrowFailure(); });
        }
        isStepping = false;
        if (isStopped)
            routine.reset();
    }

    void Stop() {
        // Inside the routine's own step only the flag is set, as destroying a coroutine that is
        // not suspended is undefined behaviour; Step resets it once control is back.
        if (!std::exchange(isStopped, true) && !isStepping)
            routine.reset();
    }

    std::optional<Routine> routine;
    bool isStopped = false;
    bool isStepping = false;
};

bool RoutineHandle::IsRunning() const {
    const auto locRoutine = routine.lock();
    return locRoutine && !locRoutine->isStopped;
}

void RoutineHandle::Stop() const {
    if (const auto locRoutine = routine.lock())
        locRoutine->Stop();
}

Routine RoutineHandle::Wait() const {
    // The handle is a parameter because the coroutine keeps a copy of it. A capture would live in
    // the temporary lambda and dangle after the first wait.
    return [](RoutineHandle parHandle) -> Routine {
        while (parHandle.IsRunning())
            co_await NextFrame{};
    }(*this);
}

RoutineHandle RoutineRunner::Add(Routine parRoutine) {
    routines.push_back(std::make_shared<RunningRoutine>());
    routines.back()->routine.emplace(std::move(parRoutine));
    RoutineHandle locHandle;
    locHandle.routine = routines.back();
    return locHandle;
}

void RoutineRunner::StepFirst(const RoutineHandle& parHandle) {
    const auto locRunning = parHandle.routine.lock();
    locRunning->Step();
    // If the first step started another routine, that one is now last, and this record waits for
    // StepAll.
    if (locRunning->isStopped && routines.back() == locRunning)
        routines.pop_back();
}

void RoutineRunner::StepAll() {
    // By index: a step may start further routines.
    for (size_t locIndex = 0; locIndex < routines.size(); ++locIndex)
        routines[locIndex]->Step();
    std::erase_if(routines, [](const auto& parRoutine) { return parRoutine->isStopped; });
}

} // namespace engine
