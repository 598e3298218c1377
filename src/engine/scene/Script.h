#pragma once

#include "engine/Field.h"
#include "engine/log/Failure.h"
#include "engine/routine/RoutineRunner.h"

#include <QQuickItem>

namespace engine {

/// The life cycle and the routines that scene objects (`Node`) and their behaviours (`Behaviour`) share.
///
/// An object is active while it and all its ancestors are `visible`. The steps are: `OnCreate` on first
/// activation, `OnEnable`, `OnFirstFrame`, `OnFrame` and `OnLateFrame` each frame, `OnDisable`, `OnDestroy`.
/// When many become active together, all are created, parents first, before any is enabled.
class Script {
public:
    Script(const Script&) = delete;
    Script& operator=(const Script&) = delete;

    /// The item that this is, or is attached to.
    virtual QQuickItem* Item() const = 0;

    bool IsActiveAndEnabled() const;
    /// True from the call of `Destroy` on, although the object stays until the end of the frame.
    bool IsDestroyed() const { return isDestroyRequested; }
    bool IsBehaviourEnabled() const { return isBehaviourEnabled; }
    /// Switches this one script without hiding anything.
    void SetBehaviourEnabled(bool parIsEnabled);

    /// Runs the first step at once. The routine stops when this is disabled or destroyed; on an object that
    /// is already inactive it is dropped with a warning.
    RoutineHandle StartRoutine(Routine parRoutine);
    /// For a lambda: its captures are kept for as long as the routine runs.
    RoutineHandle StartRoutine(std::function<Routine()> parMakeRoutine);
    /// Calls `parAction` after `parSeconds` of game time, as a routine of this object.
    RoutineHandle StartTimer(double parSeconds, std::function<void()> parAction);
    void StopAllRoutines();

protected:
    explicit Script(QObject* parSelf);
    virtual ~Script();

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnFirstFrame() {}
    /// Only scripts that override these two are called each frame, so an override never calls these bases.
    virtual void OnFrame() { wantsFrames = false; }
    virtual void OnLateFrame() { wantsLateFrames = false; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    /// Ends `parConnection` at the next `OnDisable`: `WhileEnabled(Subscribe(...))`.
    void WhileEnabled(QMetaObject::Connection parConnection);

    /// Tells the life cycle that activity may have changed.
    void ActivityChanged();
    /// False while a scene file is still filling the fields.
    bool areFieldsFilled = true;

private:
    friend class Lifecycle;

    bool IsItemActive() const;

    QObject* const self;
    const quint64 serial;
    bool isBehaviourEnabled = true;
    bool isCreated = false;
    bool isEnableRun = false;
    bool isFirstFrameRun = false;
    bool isListedForFrames = false;
    bool isDestroyRequested = false;
    bool isDying = false;
    bool wantsFrames = true;
    bool wantsLateFrames = true;
    std::vector<RoutineHandle> routines;
    std::vector<QMetaObject::Connection> subscriptions;
};

} // namespace engine
