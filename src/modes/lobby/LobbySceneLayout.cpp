/*
 * Gives the lobby screen its lobby once the scene has loaded, and lets other code reach that
 * screen through the scene manager.
 */
#include "modes/lobby/LobbySceneLayout.h"

#include "app/screens/GameStateManager.h"
#include "modes/lobby/PrivateLobbySetupLayout.h"

namespace Kestrom {

PrivateLobbySetupLayout* LobbySceneLayout::GetPrivateLobbySetupLayout() {
    auto* locRoot = QuorinSceneManager::Get().GetSceneLayout<LobbySceneLayout>(SceneType::LOBBY);
    return locRoot ? locRoot->privateLobbySetupGui.data() : nullptr;
}

engine::Routine LobbySceneLayout::ConcretePostInitialise() {
    co_await SceneLayout::ConcretePostInitialise();
    // The base step is awaited first, so the lobby is drawn after it.
    if (privateLobbySetupGui)
        privateLobbySetupGui->InitialiseNewLobby(GameStateManager::Get().privateLobby);
}

} // namespace Kestrom
