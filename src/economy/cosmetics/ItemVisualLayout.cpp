/*
 * Prepares the orb and emote visuals: an orb starts with its glass whole and can hand its parts to
 * a board orb, and an emote writes its localised name into its speech bubble.
 */
#include "economy/cosmetics/ItemVisualLayout.h"

#include "data/Utils.h"
#include "data/localisation/Localise.h"
#include "data/records/CosmeticItemData.h"
#include "match_view/board/OrbLayout.h"

namespace Kestrom {

void OrbVisualLayout::OnCreate() {
    engine::SetActive(orbGlass, true);
    engine::SetActive(orbBase, true);
    engine::SetActive(orbGlassBroken, false);
}

void OrbVisualLayout::Initialise(OrbLayout& parOrbLayout) {
    parOrbLayout.orbVisualLayout = this;
    engine::SetParent(orbFrontElement, parOrbLayout.orbFrontDock);
    engine::SetParent(orbBackElement, parOrbLayout.orbBackDock);
    engine::SetParent(this, parOrbLayout.orbBackDock);
    // The board orb works on this visual's glass through these two pointers; initialising another
    // visual on the same orb replaces them.
    parOrbLayout.orbGlass = orbGlass;
    parOrbLayout.orbGlassBroken = orbGlassBroken;
}

void EmoteVisualLayout::Initialise(CosmeticItemData* parCosmeticItemData) {
    ItemVisualLayout::Initialise(parCosmeticItemData);
    if (speechBubble && parCosmeticItemData)
        speechBubble->SetText(Localise(Utils::ToMacroCase(parCosmeticItemData->reference) + "_NAME"));
}

} // namespace Kestrom
