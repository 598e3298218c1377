#pragma once

#include "core/screens/SceneLayout.h"

namespace Kestrom {

/// The root of the level-up reward scene.
class RewardSceneLayout : public SceneLayout {
    Q_OBJECT
    QML_ELEMENT

public:
    SceneType GetSceneType() const override { return SceneType::REWARD; }
};

} // namespace Kestrom
