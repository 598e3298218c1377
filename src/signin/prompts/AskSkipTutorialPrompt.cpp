/*
 * Opens an OK/Cancel question when the button is clicked and sends "skipTutorial" on yes; nothing
 * changes here until the server reacts.
 */
#include "signin/prompts/AskSkipTutorialPrompt.h"

#include "app/ApplicationManager.h"
#include "link/net/WorldNetworkManager.h"
#include "ui/GuiManager.h"
#include "ui/dialogs/DialogManager.h"

namespace Kestrom {

void AskSkipTutorialPrompt::OnCreate() {
    AddClickListener(this, [] {
        GuiManager::Get().GetDialogManager()->ShowOkCancelPrompt("ASK_SKIP_TUTORIAL", &OnYesButton, &OnNoButton);
    });
}

void AskSkipTutorialPrompt::OnYesButton() {
    ApplicationManager::worldNetworkManager->SendCommand("skipTutorial");
}

} // namespace Kestrom
