#include "core/app/errors/DebugLayout.h"

#include "core/app/ApplicationManager.h"

namespace Kestrom {

void DebugLayout::OnCreate() {
    exitButton->AddClickListener(this, [] { ApplicationManager::applicationManager->Exit(); });
    // Reports stop after the first error, so a panel put aside does not come back over the game.
    closeButton->AddClickListener(this, [this] { SetActive(false); });
}

void DebugLayout::ResetLayout() {
    SetActive(false);
    debugText = QString();
}

} // namespace Kestrom
