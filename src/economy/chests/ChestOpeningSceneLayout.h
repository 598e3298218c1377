#pragma once

#include "core/screens/SceneLayout.h"

namespace Kestrom {

/// The root of the chest opening scene.
class ChestOpeningSceneLayout : public SceneLayout {
    Q_OBJECT
    QML_ELEMENT

public:
    SceneType GetSceneType() const override { return SceneType::CHEST_OPENING; }
};

} // namespace Kestrom
