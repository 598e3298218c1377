/*
 * Switches the intro scene between the animated opening and its still. The background option
 * decides, unless the full intro is running, which forces the animation.
 */
#include "app/screens/intro/IntroSceneLayout.h"

#include "app/screens/GameStateManager.h"
#include "ui/options/OptionsLayout.h"

namespace Kestrom {

IntroSceneLayout* IntroSceneLayout::Find() {
    return QuorinSceneManager::Get().GetSceneLayout<IntroSceneLayout>(SceneType::INTRO);
}

engine::Routine IntroSceneLayout::LoadAndShowIntroOpeningBackground() {
    co_await LoadUntilInitialised(SceneType::INTRO, false);
    if (IntroSceneLayout* locRoot = Find())
        locRoot->ShowIntroOpeningBackground(GameStateManager::Get().HasFullIntroRunning());
}

void IntroSceneLayout::OnEnable() {
    WhileEnabled(engine::Subscribe(&OptionsLayout::Events(), &OptionEvents::onBackgroundEnabled, this,
                                   &IntroSceneLayout::OnBackgroundVisibilityChanges));
    // The subscription reports only later changes, so the present setting is applied by hand.
    OnBackgroundVisibilityChanges(OptionsLayout::GetIsBackgroundAnimationEnabled());
}

void IntroSceneLayout::ShowIntroOpeningBackground(bool parIsForced) {
    ShowBackground(parIsForced || OptionsLayout::GetIsBackgroundAnimationEnabled());
}

void IntroSceneLayout::OnBackgroundVisibilityChanges(bool parIsAnimated) {
    // Toggling the option during the full intro is ignored, as the still would cut off the
    // animation that a match waits for.
    if (!GameStateManager::Get().HasFullIntroRunning())
        ShowBackground(parIsAnimated);
}

void IntroSceneLayout::ShowBackground(bool parIsAnimated) {
    engine::SetActive(simplifiedIntroOpening, !parIsAnimated);
    introOpeningLayout->SetActive(parIsAnimated);
    if (!parIsAnimated)
        introOpeningLayout->HideOverlays();
}

} // namespace Kestrom
