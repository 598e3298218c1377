/*
 * Asks the player about skipping the tutorial in an OK/Cancel dialog and sends the choice to the
 * server. The callbacks send the answer, while the action itself only waits for the panel to
 * close.
 */
#include "home/tutorial/SkipTutorialPrompt.h"

#include "app/ApplicationManager.h"
#include "link/actions/MessageTable.h"
#include "link/net/WorldNetworkManager.h"
#include "ui/GuiManager.h"
#include "ui/dialogs/DialogManager.h"

namespace Kestrom {

void RegisterTutorialMessages(MessageTable& parTable) {
    parTable.Add<SkipTutorialPrompt>("$skipTutorialPrompt");
}

engine::Routine SkipTutorialPrompt::ConcreteRun() {
    DialogManager& locDialogs = *GuiManager::Get().GetDialogManager();
    const int locId = promptId;
    locDialogs.ShowOkCancelPrompt(
        "SKIP_TUTORIAL_MESSAGE_TEXT", [locId] { Answer("acceptPrompt", locId); },
        [locId] { Answer("refusePrompt", locId); }, QColor::fromRgbF(0, 0, 0, 1));
    // The pointer becomes null if the panel is deleted, which counts as closed, so the wait cannot
    // hang on a panel that is gone.
    const QPointer<PromptPanelLayout> locPanel = locDialogs.promptPanelLayout;
    const auto locIsOpen = [&locPanel] { return locPanel && engine::IsActiveSelf(locPanel); };
    co_await engine::WaitUntil([&locIsOpen] { return !locIsOpen(); });
    co_await Next(0);
}

void SkipTutorialPrompt::Answer(const char* parCommand, int parPromptId) {
    WorldNetworkManager& locWorld = engine::Require(ApplicationManager::worldNetworkManager, "world connection");
    // The id is added first, so that it goes out with the command.
    locWorld.AppendParameter("promptId", parPromptId);
    locWorld.SendCommand(parCommand);
}

} // namespace Kestrom
