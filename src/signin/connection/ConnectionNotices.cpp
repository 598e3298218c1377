/*
 * Shows a lost connection as a localised error notice and then hides the loading screen.
 */
#include "signin/connection/ConnectionNotices.h"

#include "data/localisation/Localise.h"
#include "link/net/NetworkManager.h"
#include "ui/GuiManager.h"

namespace Kestrom {

void AnnounceLossOf(NetworkManager& parConnection) {
    GuiManager* locGui = &GuiManager::Get();
    // Dropping the earlier subscription first means that repeated calls for one connection still
    // give a single notice.
    QObject::disconnect(&parConnection, &NetworkManager::onConnectionLost, locGui, nullptr);
    engine::Subscribe(&parConnection, &NetworkManager::onConnectionLost, locGui, [locGui](const QString& parKey) {
        locGui->notificationsLayout->DisplayErrorMessage(Localise(parKey));
        locGui->HideLoadingScreen();
    });
}

} // namespace Kestrom
