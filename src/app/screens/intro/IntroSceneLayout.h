#pragma once

#include "app/screens/SceneLayout.h"
#include "app/screens/intro/IntroOpeningLayout.h"

namespace Kestrom {

/// The root of the intro scene. It shows the animated intro or a still of it, by the background option.
class IntroSceneLayout : public SceneLayout {
    Q_OBJECT
    QML_ELEMENT

    LINK(Kestrom::IntroOpeningLayout, introOpeningLayout);
    LINK(QQuickItem, simplifiedIntroOpening);

public:
    /// Null unless the scene is loaded.
    static IntroSceneLayout* Find();
    static engine::Routine LoadAndShowIntroOpeningBackground();

    SceneType GetSceneType() const override { return SceneType::INTRO; }
    void ShowIntroOpeningBackground(bool parIsForced);
    void ForceAnimatedBackground() { ShowIntroOpeningBackground(true); }

protected:
    void OnEnable() override;

private:
    void OnBackgroundVisibilityChanges(bool parIsAnimated);
    void ShowBackground(bool parIsAnimated);
};

} // namespace Kestrom
