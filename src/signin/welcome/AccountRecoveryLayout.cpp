#include "signin/welcome/AccountRecoveryLayout.h"

#include "app/Configuration.h"
#include "engine/platform/Platform.h"

namespace Kestrom {
namespace {

constexpr auto RECOVERY_SETTING = "accountServiceUrl";
constexpr auto SUPPORT_SETTING = "supportUrl";

/// A page's base address from the configuration; empty when the build has none.
QString BaseOf(const QString& parSetting) {
    return Configuration::Current().Text(parSetting).remove(QRegularExpression("/+$"));
}

void Open(const QString& parSetting, const QString& parPath) {
    if (const QString locBase = BaseOf(parSetting); !locBase.isEmpty())
        engine::ThisDevice().OpenLink(locBase + parPath);
}

} // namespace

void AccountRecoveryLayout::OnCreate() {
    emailRecoveryButton->interactable = !BaseOf(RECOVERY_SETTING).isEmpty();
    nothingHelpedButton->interactable = !BaseOf(SUPPORT_SETTING).isEmpty();
    emailRecoveryButton->AddClickListener(this, &AccountRecoveryLayout::OnActivatedAccountRecoveryButton);
    nothingHelpedButton->AddClickListener(this, &AccountRecoveryLayout::OnNoOtherOptionsButton);
}

void AccountRecoveryLayout::OnActivatedAccountRecoveryButton() {
    Open(RECOVERY_SETTING, "/password-recovery");
}

void AccountRecoveryLayout::OnNoOtherOptionsButton() {
    Open(SUPPORT_SETTING, "/customer/portal/emails/new");
}

} // namespace Kestrom
