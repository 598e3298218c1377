/*
 * Connects the linked button to the application's exit when the object is created; the link must
 * be set.
 */
#include "app/dev/ToolQuitButton.h"

#include "app/ApplicationManager.h"

namespace Kestrom {

void ToolQuitButton::OnCreate() {
    engine::Require(button, "quit button").AddClickListener(this, [] {
        engine::Require(ApplicationManager::applicationManager, "application").Exit();
    });
}

} // namespace Kestrom
