#pragma once

#include "engine/Service.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Motion.h"

namespace engine {

using Ease = QEasingCurve::Type;
enum class LoopType { RESTART, YOYO };

/// Refers to a step (Steps.h) or a `Timeline`. Either starts by itself on the frame after it is made, runs in
/// game time whatever becomes of its maker, and skips targets and callbacks whose objects have died.
/// An empty handle is harmless.
class Tween {
public:
    Tween() = default;
    /// Hands the motion to the frame loop.
    explicit Tween(std::shared_ptr<Motion> parMotion);

    /// Steps default to `OutQuad`. On a timeline it remaps the time of the whole.
    Tween SetEase(const QEasingCurve& parEasing) const;
    Tween SetDelay(double parSeconds) const;
    /// A negative count is endless; inside a timeline that counts as once.
    Tween SetLoops(int parCount, LoopType parType = LoopType::RESTART) const;
    /// For slow decoration that loops: its target changes only with the steps of the ambient clock, on the same
    /// frames as every other such.
    Tween SetAmbient() const;
    /// The step's value counts from wherever the target is when the step starts.
    Tween SetRelative() const;
    /// The step runs from its given value, which is set at once, to the one that the target has now.
    Tween From() const;

    Tween OnStart(QObject* parContext, std::function<void()> parAction) const;
    Tween OnUpdate(QObject* parContext, std::function<void()> parAction) const;
    Tween OnComplete(QObject* parContext, std::function<void()> parAction) const;

    /// True until it has finished or was killed.
    bool IsActive() const;
    double Duration() const { return motion ? motion->Length() : 0; }
    void SetPaused(bool parIsPaused) const;
    /// Stops it where it stands, without its remaining steps and callbacks.
    void Kill() const;
    /// Jumps to the end, callbacks included.
    void Complete() const;
    Routine Wait() const;

protected:
    friend class Timeline;
    std::shared_ptr<Motion> motion;

private:
    template <class Change>
    Tween With(Change parChange) const;
};

/// Steps, callbacks and intervals in a row. Give a step its delay and loops before placing it.
class Timeline : public Tween {
public:
    /// Keep a member as a plain `Tween`: constructing a `Timeline` starts one.
    Timeline();

    /// Starts at the current end.
    Timeline& Append(const Tween& parTween);
    /// Starts where the last step, callback or interval was placed.
    Timeline& Join(const Tween& parTween);
    Timeline& Insert(double parTime, const Tween& parTween);
    Timeline& AppendInterval(double parSeconds);
    Timeline& AppendCallback(QObject* parContext, std::function<void()> parAction);
    Timeline& InsertCallback(double parTime, QObject* parContext, std::function<void()> parAction);

private:
    Sequence& Entries() const { return static_cast<Sequence&>(*motion); }
};

/// Advances every tween once a frame.
class Tweens : public Service<Tweens> {
public:
    void Advance();
    /// Kills the free-standing steps that drive this object.
    void KillStepsOf(const QObject* parTarget);
    int ActiveCount() const;
    /// True while a step plays that moves on every frame, not only with the ambient clock.
    bool IsAnyMovingEveryFrame() const;

private:
    friend class Tween;
    std::vector<std::shared_ptr<Motion>> motions;
};

} // namespace engine
