/*
 * Shows the item of the current state, hides the other, and runs the shown one's animator only if
 * the change is to be animated.
 */
#include "ui/widgets/AnimatedToggleLayout.h"

namespace Kestrom {

void AnimatedToggleLayout::componentComplete() {
    ShowEmpty();
    Node::componentComplete();
}

void AnimatedToggleLayout::Show(bool parIsOn, bool parAnimates) {
    isOn = parIsOn;
    for (engine::Animator* locAnimator : {filledObjectAnimator.get(), emptyObjectAnimator.get()}) {
        if (!locAnimator)
            continue;
        const bool locIsShown = (locAnimator == filledObjectAnimator) == isOn;
        // Off first, so that animating into a state that is already playing switches the animator
        // on anew.
        locAnimator->SetBehaviourEnabled(false);
        engine::SetActive(locAnimator->Item(), locIsShown);
        locAnimator->SetBehaviourEnabled(locIsShown && parAnimates);
    }
}

} // namespace Kestrom
