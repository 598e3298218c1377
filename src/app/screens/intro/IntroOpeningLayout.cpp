/*
 * Times the long intro by polling. StartIntro notes the real time and raises the black borders,
 * IsFullIntroCompleted measures from it and starts the white fade and the borders' exit, and
 * Complete tells the state machine and hides both overlays.
 */
#include "app/screens/intro/IntroOpeningLayout.h"

#include "app/screens/GameStateManager.h"
#include "engine/time/FrameLoop.h"

namespace Kestrom {

void IntroOpeningLayout::StartIntro() {
    introStartTime = engine::FrameLoop::Get().RealTime();
    engine::SetActive(introOpeningUiAnimator->Item(), false);
    engine::SetActive(blackBorderUIAnimator->Item(), true);
}

// With the default times, 35.5 s shows the white fade, 36.5 s also sends the borders out, and only
// past 37 s is the answer true.
bool IntroOpeningLayout::IsFullIntroCompleted() {
    const double locElapsed = engine::FrameLoop::Get().RealTime() - introStartTime;
    if (locElapsed > longAnimationDuration)
        return true;
    if (locElapsed > longAnimationTimeBeforeWhiteFade)
        engine::SetActive(introOpeningUiAnimator->Item(), true);
    // A flag, because a trigger would restart the borders' exit at every poll.
    if (locElapsed > longAnimationTimeBeforeBorderOut)
        blackBorderUIAnimator->SetBool("BlackBorderOut", true);
    return false;
}

void IntroOpeningLayout::Complete() {
    introStartTime = -1;
    GameStateManager::Get().CompleteFullIntro();
    HideOverlays();
}

void IntroOpeningLayout::HideOverlays() {
    engine::SetActive(introOpeningUiAnimator->Item(), false);
    engine::SetActive(blackBorderUIAnimator->Item(), false);
}

} // namespace Kestrom
