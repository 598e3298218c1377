/*
 * Registers the "$actUnlocked" message and, when it runs, has the open solo screen redraw its
 * lanes. Without a solo scene or its screen the refresh is skipped and the routine just ends.
 */
#include "modes/solo/SoloMessages.h"

#include "app/screens/QuorinSceneManager.h"
#include "link/actions/MessageTable.h"
#include "modes/solo/SoloModeSceneLayout.h"

namespace Kestrom {

void RegisterSoloMessages(MessageTable& parTable) {
    parTable.Add<ActUnlocked>("$actUnlocked");
}

engine::Routine ActUnlocked::ConcreteRun() {
    if (auto* locRoot =
            QuorinSceneManager::Get().GetSceneLayout<SoloModeSceneLayout>(QuorinSceneManager::SceneType::SOLO_MODE))
        if (SoloModeLayout* locScreen = locRoot->GetSoloModeLayout())
            locScreen->RefreshQuests();
    co_await Next(0);
}

} // namespace Kestrom
