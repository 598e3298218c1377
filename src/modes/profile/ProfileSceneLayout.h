#pragma once

#include "core/screens/SceneLayout.h"

namespace Kestrom {

/// The root of the profile scene.
class ProfileSceneLayout : public SceneLayout {
    Q_OBJECT
    QML_ELEMENT

public:
    SceneType GetSceneType() const override { return SceneType::PROFILE; }
};

} // namespace Kestrom
