#pragma once

class QObject;

namespace Kestrom {

/// What the scheduler's timing rules need to know of an effect that goes from a source to a target.
class TargetedAction {
public:
    /// Both are asked before the action's turn, so they read its parts first if need be.
    virtual QObject* SourceObject() = 0;
    virtual QObject* TargetObject() = 0;
    /// Whether the same effect from one source may play on several targets at once.
    virtual bool CanPlaySimultaneously() const { return true; }

    bool doesTriggerSourceToTargetFx = true;

protected:
    ~TargetedAction() = default;
};

} // namespace Kestrom
