/*
 * Makes each help button open a page, whose address is a configured base with a fixed path behind
 * it.
 */
#include "core/signin/welcome/AccountRecoveryLayout.h"

#include "core/app/Configuration.h"
#include "engine/platform/Platform.h"

namespace Kestrom {

void AccountRecoveryLayout::OnCreate() {
    LinkTo(*emailRecoveryButton, "accountServiceUrl", "/password-recovery");
    LinkTo(*nothingHelpedButton, "supportUrl", "/customer/portal/emails/new");
}

void AccountRecoveryLayout::LinkTo(QuorinButtonDock& parButton, const QString& parSetting, const QString& parPath) {
    // The path brings its own slash, so all slashes at the end of the base are cut. A missing or
    // empty setting leaves the button disabled.
    const QString locBase = Configuration::Current().Text(parSetting).remove(QRegularExpression("/+$"));
    parButton.interactable = !locBase.isEmpty();
    parButton.AddClickListener(this, [=] { engine::ThisDevice().OpenLink(locBase + parPath); });
}

} // namespace Kestrom
