/*
 * Makes the button exit the application. The button is required at creation, the application only
 * at the click.
 */
#include "core/dev/ToolQuitButton.h"

#include "core/app/ApplicationManager.h"

namespace Kestrom {

void ToolQuitButton::OnCreate() {
    engine::Require(button, "quit button").AddClickListener(this, [] {
        engine::Require(ApplicationManager::applicationManager, "application").Exit();
    });
}

} // namespace Kestrom
