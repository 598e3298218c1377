#pragma once

#include "app/screens/SceneLayout.h"

namespace Kestrom {

/// The root of the play menu scene.
class PlayMenuSceneLayout : public SceneLayout {
    Q_OBJECT
    QML_ELEMENT

public:
    SceneType GetSceneType() const override { return SceneType::PLAY_MENU; }
};

} // namespace Kestrom
