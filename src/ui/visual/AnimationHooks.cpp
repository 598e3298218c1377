/*
 * Sets animator triggers, switches an animator on or off and shows two items in turn, where an
 * animator that is not linked makes its action do nothing.
 */
#include "ui/visual/AnimationHooks.h"

#include "engine/input/Input.h"

namespace Kestrom {

void AnimationTriggerEvent::TriggerAnimation() {
    if (targetAnimator)
        targetAnimator->SetTrigger(triggerName);
}

engine::Routine StepTransitionsGeneric::Step() {
    engine::SetActive(firstStep, true);
    engine::SetActive(nextStep, false);
    co_await engine::Seconds{waitingTime};
    engine::SetActive(nextStep, true);
    co_await engine::Seconds{deactiveFirstStep};
    engine::SetActive(firstStep, false);
}

void TestPlayAnimator::TestAnimation() {
    if (animTest)
        animTest->SetBehaviourEnabled(true);
}

void TestPlayAnimator::DisableTestAnim() {
    if (!animTest)
        return;
    animTest->SetBehaviourEnabled(false);
    animTest->entry = animStateName;
}

void TestLaunchIntroScript::OnFrame() {
    // The keys are tested independently, so pressing both in one frame sets both triggers,
    // StartGame first.
    for (const auto& [locKey, locTrigger] : {std::pair{Qt::Key_Space, "StartGame"}, std::pair{Qt::Key_E, "GoToEnd"}})
        if (introAnimator && engine::Input::Get().IsKeyDown(locKey))
            introAnimator->SetTrigger(locTrigger);
}

} // namespace Kestrom
