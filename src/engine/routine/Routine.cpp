/*
 * Runs a coroutine in steps: a wait stores a frame number or a clock time in the promise, and Step
 * resumes only once all three thresholds are reached. An awaited routine is stepped through the
 * one that waits for it, so one call descends the whole chain.
 */
#include "engine/routine/Routine.h"

#include "engine/time/FrameLoop.h"

namespace engine {
namespace {
// Sums of frame times fall just short of the round numbers that callers wait for.
constexpr double TOLERANCE = 1e-6;
} // namespace

Routine::~Routine() {
    if (handle)
        handle.destroy();
}

bool Routine::Step(const bool& parIsStopped) {
    promise_type& locPromise = handle.promise();
    const FrameLoop& locLoop = FrameLoop::Get();
    locPromise.isStopped = &parIsStopped;
    if (locLoop.FrameCount() < locPromise.wakeFrame || locLoop.Now() < locPromise.wakeTime ||
        locLoop.RealTime() < locPromise.wakeRealTime)
        return true;
    // The child goes first and holds this routine back until it ends. The flag is read again
    // afterwards because the child's own code may have set it.
    if ((locPromise.awaited && locPromise.awaited->Step(parIsStopped)) || parIsStopped)
        return true;
    handle.resume();
    return !handle.done();
}

void Routine::RethrowFailure() const {
    if (handle.promise().failure)
        std::rethrow_exception(handle.promise().failure);
}

std::suspend_always Routine::promise_type::await_transform(NextFrame) {
    wakeFrame = FrameLoop::Get().FrameCount() + 1;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(Seconds parWait) {
    // At time 2.0, a wait of 0.5 is over from 2.499999 on, so a clock that reads 2.4999999 already
    // counts.
    wakeTime = FrameLoop::Get().Now() + parWait.value - TOLERANCE;
    return await_transform(NextFrame{});
}

std::suspend_always Routine::promise_type::await_transform(RealSeconds parWait) {
    wakeRealTime = FrameLoop::Get().RealTime() + parWait.value - TOLERANCE;
    return await_transform(NextFrame{});
}

} // namespace engine
