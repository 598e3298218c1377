/*
 * Shows the server's prompts to the player and reports an OK back with `acceptPrompt`. Game
 * invites and refusals leave as signals of `GuiManager` instead. A prompt shown in a panel moves
 * on to `Next(0)` only after the panel has closed and the scheduler's waiting actions have been
 * dealt with.
 */
#include "ui/dialogs/PromptMessages.h"

#include "app/ApplicationManager.h"
#include "data/localisation/Localise.h"
#include "link/actions/MessageTable.h"
#include "link/actions/Scheduler.h"
#include "link/net/CurrentMatch.h"
#include "link/net/WorldNetworkManager.h"
#include "ui/GuiManager.h"
#include "ui/dialogs/DialogManager.h"

namespace Kestrom {

void RegisterPromptMessages(MessageTable& parTable) {
    parTable.Add<Prompt>("$prompt");
    parTable.Add<PromptRefused>("$promptRefused");
}

bool Prompt::CanBeRun() const {
    const CurrentMatch* locMatch = CurrentMatch::Get();
    return !IsCrash() || !locMatch || (locMatch->HasGameEnded() && locMatch->HasReceivedVictory());
}

engine::Routine Prompt::ConcreteRun() {
    // An end of game with no match left shows nothing, which also keeps `Show` from reading a null
    // match when it logs a crash.
    if (promptType == PromptType::GAME_INVITE)
        emit GuiManager::Get().onFriendGameInvite(promptId, arg);
    else if (promptType != PromptType::END_GAME || CurrentMatch::Get())
        co_await Show();
    co_await ApplicationManager::scheduler->EmptyWaitingActionsInScheduler();
    co_await Next(0);
}

engine::Routine Prompt::Show() {
    DialogManager& locDialogs = *GuiManager::Get().GetDialogManager();
    if (IsCrash())
        engine::Log::Warning(Localise("GAME_HAS_CRASHED", CurrentMatch::Get()->WorldGameId()));
    const bool locIsVictory = promptType == PromptType::END_GAME && !IsCrash();
    // The panel adds its own prefix, so a crash is looked up there as `PROMPT_GAME_HAS_CRASHED`.
    // The callback copies the id and so needs nothing of this action later.
    return locDialogs.ShowOkPromptRoutine(
        IsCrash() ? "GAME_HAS_CRASHED" : message,
        locIsVictory ? locDialogs.victoryPromptPanelLayout : locDialogs.promptPanelLayout,
        [locId = promptId] {
            ApplicationManager::worldNetworkManager->AppendParameter("promptId", locId);
            ApplicationManager::worldNetworkManager->SendCommand("acceptPrompt");
        },
        false);
}

engine::Routine PromptRefused::ConcreteRun() {
    // The signal goes out for every kind of prompt; only a refused invite with a message also
    // shows a notification.
    emit GuiManager::Get().onFriendGameInviteCancelled(arg);
    if (promptType == Prompt::PromptType::GAME_INVITE && !message.isEmpty())
        GuiManager::Get().notificationsLayout->DisplayMessage(Localise("PROMPT_REFUSED_" + message));
    co_await Next(0);
}

} // namespace Kestrom
