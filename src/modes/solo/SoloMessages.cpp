#include "modes/solo/SoloMessages.h"

#include "core/actions/MessageTable.h"
#include "core/screens/QuorinSceneManager.h"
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
