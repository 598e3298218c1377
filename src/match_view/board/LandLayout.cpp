/*
 * Swaps the building on a land when its colour changes, and plays the new building's creation
 * effect if asked to.
 */
#include "match_view/board/LandLayout.h"

#include "match_view/board/IngameResourceManager.h"

using namespace engine;

namespace Kestrom {

void LandBuildLayout::PlayCreationFx() {
    if (creationFxTemplate)
        Destroy(Instantiate(creationFxTemplate, creationFxDock), creationFxDuration);
}

void LandLayout::SetLandColor(CardColor parCardColor, bool parDoesAnimate) {
    // The same colour needs only a repaint. A new layout starts as human, so setting human first
    // builds nothing.
    if (std::exchange(landColor, parCardColor) == parCardColor)
        return UpdatePlayerColor(ownerColor);

    IngameResourceManager& locResources = IngameResourceManager::Get();
    if (LandBuildLayout* locOld = std::exchange(currentLandBuildLayout, nullptr)) {
        locOld->SetActive(false);
        // Detached first, so that the forced search at the end cannot pick up the old building's
        // colour components.
        SetParent(locOld, nullptr);
        locResources.ReturnLandBuildInstance(locOld);
    }
    // Relies on the order of the enum; a colour outside this range leaves the land without a
    // building.
    if (landColor >= CardColor::green && landColor <= CardColor::yellow) {
        currentLandBuildLayout = locResources.GetLandBuildInstance(landColor);
        SetParent(currentLandBuildLayout, landBuildDock);
        if (parDoesAnimate)
            currentLandBuildLayout->PlayCreationFx();
    }
    UpdatePlayerColor(ownerColor, true);
}

} // namespace Kestrom
