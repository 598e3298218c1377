#pragma once

#include "engine/scene/Node.h"
#include "engine/tween/Animator.h"

namespace Kestrom {

/// The animated intro. It idles behind the sign-in screen, and plays at length while a new account's first
/// match is prepared.
class IntroOpeningLayout : public engine::Node {
    Q_OBJECT
    QML_ELEMENT

    LINK(engine::Animator, introOpeningAnimator);
    /// Of the white fade.
    LINK(engine::Animator, introOpeningUiAnimator);
    LINK(engine::Animator, blackBorderUIAnimator);
    SHOWN(double, longAnimationDuration, 37);
    FIELD(double, longAnimationTimeBeforeWhiteFade, 35);
    FIELD(double, longAnimationTimeBeforeBorderOut, 36);

public:
    void StartIntro();
    /// Polled each frame by the match that waits; it also plays the ending.
    bool IsFullIntroCompleted();
    void Complete();
    void HideOverlays();

protected:
    void OnCreate() override { HideOverlays(); }

private:
    double introStartTime = -1;
};

} // namespace Kestrom
