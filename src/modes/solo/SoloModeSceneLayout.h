/*
 * Identifies its scene as SOLO_MODE and gives access to the linked solo screen, which ActUnlocked
 * checks for null before refreshing it.
 */
#pragma once

#include "app/screens/SceneLayout.h"
#include "modes/solo/SoloModeLayout.h"

namespace Kestrom {

/// The root of the solo scene.
class SoloModeSceneLayout : public SceneLayout {
    Q_OBJECT
    QML_ELEMENT

    LINK(Kestrom::SoloModeLayout, soloModeLayout);

public:
    SceneType GetSceneType() const override { return SceneType::SOLO_MODE; }
    SoloModeLayout* GetSoloModeLayout() const { return soloModeLayout; }
};

} // namespace Kestrom
