#pragma once

#include "engine/Service.h"
#include "engine/routine/Routine.h"

#include <memory>
#include <vector>

namespace engine {

struct RunningRoutine;

/// Refers to a started routine. An empty handle, or one whose routine has ended, is harmless.
class RoutineHandle {
public:
    bool IsRunning() const;
    /// A routine that stops itself runs on to its next wait and ends there.
    void Stop() const;
    /// `co_await handle.Wait()` goes on once the routine has ended, for whatever reason.
    Routine Wait() const;

private:
    friend class RoutineRunner;
    std::weak_ptr<RunningRoutine> routine;
};

/// Steps every started routine once a frame, in the order in which they were started.
class RoutineRunner : public Service<RoutineRunner> {
public:
    RoutineHandle Add(Routine parRoutine);
    void StepFirst(const RoutineHandle& parHandle);
    void StepAll();

private:
    std::vector<std::shared_ptr<RunningRoutine>> routines;
};

} // namespace engine
