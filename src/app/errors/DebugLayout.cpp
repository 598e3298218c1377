/*
 * Connects the exit button to quitting, and hides and empties the panel on a reset.
 */
#include "app/errors/DebugLayout.h"

#include "app/ApplicationManager.h"

namespace Kestrom {

void DebugLayout::OnCreate() {
    exitButton->AddClickListener(this, [] { ApplicationManager::applicationManager->Exit(); });
}

void DebugLayout::ResetLayout() {
    SetActive(false);
    debugText = QString();
}

} // namespace Kestrom
