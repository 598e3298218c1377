#pragma once

#include <QtGlobal>
#include <coroutine>
#include <exception>
#include <type_traits>
#include <utility>

namespace engine {

struct NextFrame {};
/// A wait in game time. It lasts at least until the next frame.
struct Seconds {
    double value;
};
struct RealSeconds {
    double value;
};

/// Work that runs in steps across frames. It does nothing until it is started (`Script::StartRoutine`) or
/// awaited by another routine. Take parameters by value: a reference dangles after the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& parOther) noexcept : handle(std::exchange(parOther.handle, {})) {}
    ~Routine();

    /// Runs to the next wait, if the current one is over. Answers false once finished.
    /// It goes no further than its next wait once `parIsStopped` turns true.
    bool Step(const bool& parIsStopped);
    void RethrowFailure() const;

private:
    explicit Routine(Handle parHandle) : handle(parHandle) {}
    Handle handle;
};

struct Routine::promise_type {
    /// The first step of an awaited routine runs at once, and its failure is thrown in the one that waits.
    struct ChildAwaiter {
        bool await_ready() { return !*parent.isStopped && !child.Step(*parent.isStopped) && !*parent.isStopped; }
        void await_suspend(Handle) { parent.awaited = &child; }
        void await_resume() {
            parent.awaited = nullptr;
            child.RethrowFailure();
        }

        promise_type& parent;
        Routine& child;
    };

    // Not an aggregate, which the compiler would try to fill from the routine's parameters.
    promise_type() = default;
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    std::suspend_always await_transform(NextFrame);
    std::suspend_always await_transform(Seconds parWait);
    std::suspend_always await_transform(RealSeconds parWait);
    ChildAwaiter await_transform(Routine&& parChild) { return {*this, parChild}; }

    qint64 wakeFrame = 0;
    double wakeTime = 0;
    double wakeRealTime = 0;
    Routine* awaited = nullptr;
    const bool* isStopped = nullptr;
    std::exception_ptr failure;
};

/// Checks at once and then once a frame. g++ 12 destroys a lambda inside a `co_await` expression twice,
/// so the condition may capture only references, pointers and numbers.
template <class Condition>
Routine WaitUntil(Condition parCondition) {
    static_assert(std::is_trivially_destructible_v<Condition>, "Capture by reference");
    while (!parCondition())
        co_await NextFrame{};
}

} // namespace engine
