/*
 * Ties the scene root to its screen: a static lookup hands out the loaded screen, and picked cards
 * pass on to it.
 */
#include "modes/riridud/PandoraSceneLayout.h"

#include "modes/riridud/PandoraModeLayout.h"

namespace Kestrom {

PandoraModeLayout* PandoraSceneLayout::GetPandoraModeLayout() {
    auto* locRoot = QuorinSceneManager::Get().GetSceneLayout<PandoraSceneLayout>(SceneType::PANDORA_MODE);
    return locRoot ? locRoot->pandoraModeLayout.data() : nullptr;
}

void PandoraSceneLayout::PickCard(Card* parCard) {
    if (pandoraModeLayout)
        pandoraModeLayout->PickCard(parCard);
}

engine::Routine PandoraSceneLayout::ConcretePostInitialise() {
    // The base class finishes its own step first; only then is the screen initialised.
    co_await SceneLayout::ConcretePostInitialise();
    if (pandoraModeLayout)
        pandoraModeLayout->Initialise();
}

} // namespace Kestrom
