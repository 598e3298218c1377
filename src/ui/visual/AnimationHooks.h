#pragma once

#include "engine/tween/Animator.h"

// Small behaviours that a scene file wires to the cues of its animations.
namespace Kestrom {

class AnimationTriggerEvent : public engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT

    LINK(engine::Animator, targetAnimator);
    FIELD(QString, triggerName);

public:
    Q_INVOKABLE void TriggerAnimation();
};

/// For items that only help while a scene is being laid out.
class DisableOnPlay : public engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnFirstFrame() override { engine::SetActive(Item(), false); }
};

/// Shows one item, then a second, then hides the first.
class StepTransitionsGeneric : public engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT

    LINK(QQuickItem, firstStep);
    LINK(QQuickItem, nextStep);
    FIELD(double, waitingTime);
    /// Seconds for which both are shown.
    FIELD(double, deactiveFirstStep);

protected:
    void OnEnable() override { StartRoutine(Step()); }

private:
    engine::Routine Step();
};

/// Switches an item that starts hidden.
class TestAnimBis : public engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT

    LINK(QQuickItem, objectToActivate);

public:
    Q_INVOKABLE void ObjectActivation() { engine::SetActive(objectToActivate, true); }
    Q_INVOKABLE void ObjectDesactivation() { engine::SetActive(objectToActivate, false); }

protected:
    void OnFirstFrame() override { ObjectDesactivation(); }
};

/// Starts an animator, and stops it wound back to a clip.
class TestPlayAnimator : public engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT

    LINK(engine::Animator, animTest);
    FIELD(QString, animStateName);

public:
    Q_INVOKABLE void TestAnimation();
    Q_INVOKABLE void DisableTestAnim();
};

/// Plays the intro by hand: Space starts it and E goes to its end.
class TestLaunchIntroScript : public engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT

    LINK(engine::Animator, introAnimator);

protected:
    void OnFrame() override;
};

} // namespace Kestrom
