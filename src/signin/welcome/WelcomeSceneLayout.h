#pragma once

#include "app/screens/SceneLayout.h"
#include "signin/welcome/WelcomeLayout.h"

namespace Kestrom {

/// The root of the sign-in scene.
class WelcomeSceneLayout : public SceneLayout {
    Q_OBJECT
    QML_ELEMENT

    LINK(Kestrom::WelcomeLayout, welcomeLayout);

public:
    /// Null while the scene is not loaded.
    static WelcomeLayout* FindWelcomeLayout() {
        const auto* locRoot = QuorinSceneManager::Get().GetSceneLayout<WelcomeSceneLayout>(SceneType::WELCOME);
        return locRoot ? locRoot->GetWelcomeLayout() : nullptr;
    }

    SceneType GetSceneType() const override { return SceneType::WELCOME; }
    WelcomeLayout* GetWelcomeLayout() const { return welcomeLayout; }
};

} // namespace Kestrom
