#include "modes/play_menu/PlayMenuLayout.h"

#include "core/screens/GameStateManager.h"
#include "data/localisation/Localise.h"
#include "data/records/Account.h"
#include "data/rooms/DataRoomProperties.h"
#include "data/store/DataManager.h"
#include "ui/GuiManager.h"

namespace Kestrom {
namespace {

int AccountLevel() {
    const Account* locAccount = DataManager::Get().GetYouAccount();
    return locAccount ? locAccount->level : 0;
}

} // namespace

int PlayMenuLayout::GetArenaLevelRequirement() {
    const PropertyData* locProperty = DataManager::Get().GetProperty("levelRequirementForArena");
    const auto locLevel = locProperty ? engine::TryParse<int>(locProperty->value) : std::nullopt;
    return locLevel.value_or(std::numeric_limits<int>::max());
}

void PlayMenuLayout::OnCreate() {
    soloButton->AddClickListener(this, &PlayMenuLayout::OnSoloButton);
    battleButton->AddClickListener(this, &PlayMenuLayout::OnBattleButton);
    pandoraButton->AddClickListener(this, &PlayMenuLayout::OnPandoraButton);

    const int locRequirement = GetArenaLevelRequirement();
    const bool locIsOpen = AccountLevel() >= locRequirement;
    pandoraButton->interactable = locIsOpen;
    engine::SetActive(pandoraDisabledPanel, !locIsOpen);
    if (!locIsOpen)
        pandoraLevelText = locRequirement == std::numeric_limits<int>::max()
                               ? QString()
                               : Localise("QUEST_REQUIRED_LEVEL", locRequirement);
}

void PlayMenuLayout::OnSoloButton() {
    GameStateManager::Get().HandleMessage(MessageType::GO_TO_SOLO_MODE);
}

void PlayMenuLayout::OnBattleButton() {
    GameStateManager::Get().HandleMessage(MessageType::GO_TO_CONSTRUCTED_MODE);
}

void PlayMenuLayout::OnPandoraButton() {
    const int locRequirement = GetArenaLevelRequirement();
    if (AccountLevel() >= locRequirement)
        GameStateManager::Get().HandleMessage(MessageType::GO_TO_PANDORA_MODE);
    else
        GuiManager::Get().notificationsLayout->DisplayMessage(Localise("WRONG_LEVEL_FOR_ARENA", locRequirement));
}

} // namespace Kestrom
