/*
 * Opens the solo, battle and draft modes from the play menu by sending messages to the game state
 * manager. The draft mode depends on a level requirement held as a server property, compared with
 * the level of the player's account. That comparison sets the look of the button on creation and
 * is made again on a click.
 */
#include "modes/play_menu/PlayMenuLayout.h"

#include "app/screens/GameStateManager.h"
#include "data/localisation/Localise.h"
#include "data/records/Account.h"
#include "data/rooms/DataRoomProperties.h"
#include "data/store/DataManager.h"
#include "ui/GuiManager.h"

namespace Kestrom {
namespace {

int AccountLevel() {
    // Without an account the level counts as 0, which still meets a requirement of 0.
    const Account* locAccount = DataManager::Get().GetYouAccount();
    return locAccount ? locAccount->level : 0;
}

bool IsOpenAt(std::optional<int> parRequirement) {
    // An empty requirement means closed, not free for all. With a requirement of 10, level 10 is
    // enough and level 9 is not.
    return parRequirement && AccountLevel() >= *parRequirement;
}

} // namespace

std::optional<int> PlayMenuLayout::GetArenaLevelRequirement() {
    const PropertyData* locProperty = DataManager::Get().GetProperty("levelRequirementForArena");
    return locProperty ? engine::TryParse<int>(locProperty->value) : std::nullopt;
}

void PlayMenuLayout::OnCreate() {
    soloButton->AddClickListener(this, &PlayMenuLayout::OnSoloButton);
    battleButton->AddClickListener(this, &PlayMenuLayout::OnBattleButton);
    pandoraButton->AddClickListener(this, &PlayMenuLayout::OnPandoraButton);

    const std::optional<int> locRequirement = GetArenaLevelRequirement();
    const bool locIsOpen = IsOpenAt(locRequirement);
    pandoraButton->interactable = locIsOpen;
    engine::SetActive(pandoraDisabledPanel, !locIsOpen);
    // The two texts keep the cases apart: a known level to reach, or no usable requirement at all.
    if (!locIsOpen)
        pandoraLevelText =
            locRequirement ? Localise("QUEST_REQUIRED_LEVEL", *locRequirement) : Localise("ARENA_CLOSED");
}

void PlayMenuLayout::OnSoloButton() {
    GameStateManager::Get().HandleMessage(MessageType::GO_TO_SOLO_MODE);
}

void PlayMenuLayout::OnBattleButton() {
    GameStateManager::Get().HandleMessage(MessageType::GO_TO_CONSTRUCTED_MODE);
}

void PlayMenuLayout::OnPandoraButton() {
    // Read afresh, so the answer follows the property and the level at the time of the click.
    const std::optional<int> locRequirement = GetArenaLevelRequirement();
    if (IsOpenAt(locRequirement))
        GameStateManager::Get().HandleMessage(MessageType::GO_TO_PANDORA_MODE);
    else
        GuiManager::Get().notificationsLayout->DisplayMessage(
            locRequirement ? Localise("WRONG_LEVEL_FOR_ARENA", *locRequirement) : Localise("ARENA_CLOSED_NOTICE"));
}

} // namespace Kestrom
