#pragma once

#include "core/screens/SceneLayout.h"

namespace Kestrom {

/// The root of the Riridud scene.
class PandoraSceneLayout : public SceneLayout {
    Q_OBJECT
    QML_ELEMENT

public:
    SceneType GetSceneType() const override { return SceneType::PANDORA_MODE; }
};

} // namespace Kestrom
