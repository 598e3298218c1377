#include "modes/friends/FriendMessages.h"

#include "data/localisation/Localise.h"
#include "link/actions/MessageTable.h"
#include "signin/prompts/AskUserNamePrompt.h"
#include "ui/GuiManager.h"

namespace Kestrom {

void RegisterFriendMessages(MessageTable& parTable) {
    parTable.Add<RecruiterSet>("$recruiterSet");
}

engine::Routine RecruiterSet::ConcreteRun() {
    GuiManager& locGui = GuiManager::Get();
    // The recruiter was asked for in the user-name prompt, or else in the friend list.
    if (AskUserNamePrompt* locPrompt = locGui.GetAskUserNamePrompt(); locPrompt && locPrompt->IsActiveAndEnabled())
        locPrompt->OnSetUserNameSuccess();
    else
        locGui.HideFriendList();
    locGui.notificationsLayout->DisplayMessage(Localise("RECRUITER_SET"));
    co_return;
}

} // namespace Kestrom
