/*
 * Fills the reward panels that need more than a line of text, mostly by making a child from a
 * template under a dock. What happens to that child on the next reward differs: the cosmetic frame
 * is destroyed and made anew, while the act tile and the ticket picture are kept and refilled. The
 * act panel also works after the overlay closes, when it updates the solo screen.
 */
#include "economy/rewards/RewardPanels.h"

#include "app/screens/QuorinSceneManager.h"
#include "collection/blueprints/BlueprintLayouts.h"
#include "collection/browser/CollectionLayout.h"
#include "data/Utils.h"
#include "data/localisation/Localise.h"
#include "data/store/DataManager.h"
#include "economy/cosmetics/CosmeticItemManager.h"
#include "economy/cosmetics/ItemSelectionLayout.h"
#include "engine/scene/Objects.h"
#include "engine/text/Convert.h"
#include "engine/text/Markup.h"
#include "modes/solo/ActLayout.h"
#include "modes/solo/QuestManager.h"
#include "modes/solo/SoloModeSceneLayout.h"
#include "ui/GuiManager.h"

namespace Kestrom {

void CosmeticItemRewardLayout::DisplayItem(CosmeticItemType parCosmeticItemType, int parModelId) {
    if (itemSelectionLayout)
        engine::Destroy(itemSelectionLayout);
    CosmeticItemData* locData = CosmeticItemManager::Get().GetCosmeticItemDataById(parCosmeticItemType, parModelId);
    // The frame makes the item's visual on its next frame.
    itemSelectionLayout = engine::Instantiate<ItemSelectionLayout>(itemSelectionTemplate, selectionLayoutDock);
    if (itemSelectionLayout)
        itemSelectionLayout->SetCosmeticItemData(locData, nullptr);
    // The name's key is built from the item's reference. Unknown data empties the label, so the
    // previous item's name does not stay.
    if (text)
        text->SetText(locData ? Localise(Utils::ToMacroCase(locData->reference) + "_NAME") : QString());
}

void ChestRewardLayout::SetChestImage(AccountChest::ChestType parType) {
    // The kinds are compared by name, so a picture's text must match the enumerator exactly, as
    // "PINK" does. The search stops at the first match, so a second picture of the same colour is
    // not used.
    for (ChestRewardPicture* locPicture : chestPictures)
        if (locPicture->chestType == engine::EnumName(parType)) {
            engine::InstantiateItem(locPicture->chestTemplate, chestDock);
            return;
        }
}

void BlueprintRewardLayout::SetBlueprint(const Blueprint* parBlueprint) {
    if (auto* locSummary = engine::GetComponent<BlueprintLayout>(blueprintLayout))
        locSummary->Initialise(parBlueprint);
}

void ActRewardLayout::SetActId(int parActId) {
    const QuestModel& locAct = QuestManager::Get().GetQuestModel(parActId);
    // The template is required only when there is no tile yet; later acts refill the same tile, so
    // tiles do not pile up in the dock.
    if (!actLayout)
        actLayout = engine::Instantiate<ActLayout>(
            &engine::Require(GuiManager::Get().actLayoutTemplate.data(), "act tile template"), rewardDock);
    if (actLayout) {
        actLayout->SetQuest(locAct, 0);
        // The tile shows what was won; the act is played from the solo screen.
        engine::SetActive(actLayout->startButton, false);
    }
    if (text)
        text->SetText(Localise("REWARD_ACT"));
}

void ActRewardLayout::OnRewardComplete() {
    auto* locRoot =
        QuorinSceneManager::Get().GetSceneLayout<SoloModeSceneLayout>(QuorinSceneManager::SceneType::SOLO_MODE);
    SoloModeLayout* locScreen = locRoot ? locRoot->GetSoloModeLayout() : nullptr;
    // The solo screen may be absent or hidden, and then there is nothing to update. The tile is
    // needed too, because the act's id is read back from it, so SetActId must have run before.
    if (!locScreen || !locScreen->isVisible() || !actLayout)
        return;
    // The lanes are refreshed first, so the unlocking plays on their current state.
    locScreen->RefreshQuests();
    locScreen->PlayUnlockAct(actLayout->GetQuestModelId());
}

void ArenaTicketFragmentLayout::SetProgression(int parProgression) {
    const QList<QQuickItem*> locStates{state0, state1, state2, state3};
    // There are four pictures, so 0 to 3 are accepted. For 2, state2 is shown and the other three
    // are hidden.
    if (parProgression < 0 || parProgression >= locStates.size())
        return;
    for (int locState = 0; locState < locStates.size(); ++locState)
        engine::SetActive(locStates[locState], locState == parProgression);
}

void ArenaTicketFragmentRewardLayout::Display(int parQuantity) {
    const int locFragmentsPerTicket = DataManager::Get().GetFragmentsPerArenaTicket();
    if (!arenaTicketFragmentLayout)
        arenaTicketFragmentLayout =
            engine::Instantiate<ArenaTicketFragmentLayout>(arenaTicketFragmentTemplate, arenaTicketFragmentDock);
    // The quantity itself picks the picture. From 4 up the picture stays as it was, while the text
    // below still gives the real number.
    if (arenaTicketFragmentLayout)
        arenaTicketFragmentLayout->SetProgression(parQuantity);
    if (text)
        text->SetText(Localise("PHANTOM_ARENA_TICKET_UPGRADED", parQuantity, locFragmentsPerTicket));
}

} // namespace Kestrom
