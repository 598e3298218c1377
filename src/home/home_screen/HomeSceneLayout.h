#pragma once

#include "app/screens/SceneLayout.h"

namespace Kestrom {

/// The root of the home scene.
class HomeSceneLayout : public SceneLayout {
    Q_OBJECT
    QML_ELEMENT

public:
    SceneType GetSceneType() const override { return SceneType::HOME; }
};

} // namespace Kestrom
