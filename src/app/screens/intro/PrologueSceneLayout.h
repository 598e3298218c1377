#pragma once

#include "app/screens/SceneLayout.h"

namespace Kestrom {

/// The root of the prologue scene.
class PrologueSceneLayout : public SceneLayout {
    Q_OBJECT
    QML_ELEMENT

public:
    SceneType GetSceneType() const override { return SceneType::PROLOGUE; }
};

} // namespace Kestrom
