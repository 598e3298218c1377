#pragma once

#include "core/screens/SceneLayout.h"

namespace Kestrom {

/// The root of the solo scene.
class SoloModeSceneLayout : public SceneLayout {
    Q_OBJECT
    QML_ELEMENT

public:
    SceneType GetSceneType() const override { return SceneType::SOLO_MODE; }
};

} // namespace Kestrom
