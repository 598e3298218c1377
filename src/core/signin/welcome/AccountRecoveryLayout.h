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
    void LinkTo(QuorinButtonDock& parButton, const QString& parSetting, const QString& parPath);
};

} // namespace Kestrom
