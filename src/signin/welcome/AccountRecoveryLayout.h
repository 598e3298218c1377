#pragma once

#include "ui/widgets/QuorinButtonDock.h"

namespace Kestrom {

/// The sign-in screen's help panel, which leads to the password recovery and support pages.
class AccountRecoveryLayout : public engine::Node {
    Q_OBJECT
    QML_ELEMENT

    LINK(Kestrom::QuorinButtonDock, emailRecoveryButton);
    LINK(Kestrom::QuorinButtonDock, nothingHelpedButton);

protected:
    void OnCreate() override;

private:
    /// The account service's password-recovery page.
    void OnActivatedAccountRecoveryButton();
    /// The support portal's page for a new request.
    void OnNoOtherOptionsButton();
};

} // namespace Kestrom
