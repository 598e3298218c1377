#pragma once

#include "core/screens/SceneLayout.h"

namespace Kestrom {

/// The root of the lobby scene.
class LobbySceneLayout : public SceneLayout {
    Q_OBJECT
    QML_ELEMENT

public:
    SceneType GetSceneType() const override { return SceneType::LOBBY; }
};

} // namespace Kestrom
