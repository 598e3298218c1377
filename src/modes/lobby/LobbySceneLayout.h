#pragma once

#include "app/screens/SceneLayout.h"

Q_MOC_INCLUDE("modes/lobby/PrivateLobbySetupLayout.h")

namespace Kestrom {

class PrivateLobbySetupLayout;

/// The root of the lobby scene. Once the scene is in, it shows the current lobby.
class LobbySceneLayout : public SceneLayout {
    Q_OBJECT
    QML_ELEMENT

    LINK(Kestrom::PrivateLobbySetupLayout, privateLobbySetupGui);

public:
    SceneType GetSceneType() const override { return SceneType::LOBBY; }
    /// Null while the lobby scene is not loaded.
    static PrivateLobbySetupLayout* GetPrivateLobbySetupLayout();

protected:
    engine::Routine ConcretePostInitialise() override;
};

} // namespace Kestrom
