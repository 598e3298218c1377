/*
 * Applies keyed property changes to an account and answers questions about its progress, chests,
 * tickets and tutorials. SetProperty wraps the base class's write with the god rank history and
 * the guest token cleanup. The queries combine the resulting fields with rooms and settings that
 * DataManager holds.
 */
#include "data/records/Account.h"

#include "data/localisation/Localise.h"
#include "link/net/account/AuthenticationManager.h"

namespace Kestrom {
namespace {

constexpr int LAST_PROLOGUE_QUEST_ID = 5;
constexpr int PANDORA_TUTORIAL_GAME_COUNT = 3;

const RecordRoom& CompletedQuests() {
    return *DataManager::Get().GetRoom<RecordRoom>(DataManager::DATAROOM_NAME_ID_COMPLETED_QUESTS);
}

} // namespace

void Account::SetProperty(const QString& parKey, const QString& parValue) {
    // Saves the old rank before the base class overwrites it. Starting from -1, a first rank of 50
    // makes both values 50; a later 40 leaves 50 as the previous one.
    if (parKey == u"constructedGodRank" && engine::TryParse<int>(parValue))
        previousConstructedGodRank = constructedGodRank;
    Data::SetProperty(parKey, parValue);
    if (previousConstructedGodRank < 0)
        previousConstructedGodRank = constructedGodRank;
    // Comes after the base call because the token check reads the new status.
    if (parKey == u"status" && !parValue.isEmpty())
        DropGuestTokenIfNamed();
}

void Account::DropGuestTokenIfNamed() const {
    if (status != AccountStatus::GUEST && DataManager::Get().GetYouAccount() == this)
        AuthenticationManager::GetAuthenticationManager()->DestroyToken(AuthenticationManager::TokenType::WEAK);
}

QString Account::GetUserName() const {
    return userName.startsWith(u"guest_") ? Localise("GUEST_ACCOUNT_NAME") : userName;
}

bool Account::HasAccessToCrafting() const {
    return level >= DataManager::Get().GetIntProperty("levelRequirementForCrafting");
}

bool Account::IsPrologueCompleted() const {
    return CompletedQuests().Contains(LAST_PROLOGUE_QUEST_ID) || ApplicationManager::applicationManager->isInDebugMode;
}

bool Account::HasCompletedTheFirstQuest() const {
    return CompletedQuests().Size() > 0;
}

AccountChest* Account::GetAccountChest(AccountChest::ChestType parChestType) const {
    for (AccountChest* locChest : DataManager::Get().GetDatas<AccountChest>(DataManager::DATAROOM_NAME_ID_CHESTS))
        if (locChest->chestType == parChestType)
            return locChest;
    return nullptr;
}

int Account::GetArenaTicketCount() const {
    const int locFragmentsPerTicket = DataManager::Get().GetFragmentsPerArenaTicket();
    // Whole tickets only: 7 fragments at 3 per ticket give 2. The guard avoids a division by zero.
    return locFragmentsPerTicket > 0 ? arenaTicketFragmentCount / locFragmentsPerTicket : 0;
}

bool Account::IsKeyAvailable(KeyCommandType parKeyCommand) const {
    return (parKeyCommand == KeyCommandType::startPhantomRun ? phantomArenaTicketCount : GetArenaTicketCount()) > 0;
}

bool Account::IsPandoraTutorialActive() const {
    // Two wins and one loss reach 3 and end the tutorial; adding in 64 bits keeps the sum from
    // overflowing.
    return currentGameMode == GameMode::ARENA && arenaTicketUsed <= 1 && currentPandoraRun &&
           qint64(currentPandoraRun->win) + currentPandoraRun->loss < PANDORA_TUTORIAL_GAME_COUNT;
}

void Account::AddPandoraRunStates(const PandoraRun& parRun) {
    // Queued before the signal, so a listener finds the state already waiting.
    pendingPandoraRunStates.enqueue(parRun);
    UpdatePandoraRunObserver();
}

} // namespace Kestrom
