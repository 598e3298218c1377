/*
 * Switches the stele animation of a player's piece on and off and swaps its avatar visual, which a
 * factory held by the GUI manager builds into the avatar dock.
 */
#include "match_view/board/OrbLayout.h"

#include "ui/GuiManager.h"

namespace Kestrom {

void OrbLayout::PlaySteleAnimation() {
    StopSteleAnimation();
    if (steleAnimator)
        steleAnimator->SetBehaviourEnabled(true);
}

void OrbLayout::StopSteleAnimation() {
    if (steleAnimator)
        steleAnimator->SetBehaviourEnabled(false);
}

void OrbLayout::SetAvatar(int parAvatarId) {
    // Comes before the factory check, so without a factory the old avatar still goes.
    engine::Destroy(avatarVisualLayout);
    if (const auto& locCreate = GuiManager::Get().createCosmeticVisual)
        avatarVisualLayout = locCreate(CosmeticItemType::AVATAR, parAvatarId, avatarDock);
}

} // namespace Kestrom
