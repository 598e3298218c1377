#include "ui/notices/NotificationsLayout.h"

#include "app/ApplicationManager.h"
#include "link/net/CurrentMatch.h"
#include "ui/GuiManager.h"
#include "ui/kit/ControlSound.h"

namespace Kestrom {

void NotificationsLayout::DisplayMessage(const QString& parText) {
    if (!IsActiveAndEnabled())
        engine::Log::Warning("Notification layout not active for this message to be diplayed : " + parText);
    // Over a dialog the banner hangs from the top edge, as in a match: under the top bar it would cover its title.
    const GuiManager* locGui = ApplicationManager::guiManager;
    const bool locIsAtTopEdge = CurrentMatch::Get() || (locGui && locGui->IsDialogShown());
    engine::SetParent(infoMessagePanel, locIsAtTopEdge ? ingameNotificationDock : outgameNotificationDock);
    engine::SetActive(infoMessagePanel, true);
    infoMessageText->SetText(parText);
    PlayControlSound("sounds/ui/notify");
    if (!hideTimer.IsRunning())
        hideTimer = engine::Require(ApplicationManager::applicationManager, "application root")
                        .StartTimer(messageTimeOut, [locSelf = QPointer(this)] {
                            if (locSelf)
                                locSelf->HideMessage();
                        });
}

// A timer that still runs is only forgotten: it ends when it was due, and hides whatever the banner shows then.
void NotificationsLayout::HideMessage() {
    engine::SetActive(infoMessagePanel, false);
    hideTimer = {};
}

} // namespace Kestrom
