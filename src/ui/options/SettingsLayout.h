#pragma once

#include "engine/scene/Node.h"
#include "ui/widgets/QuorinButtonDock.h"

namespace Kestrom {

/// The small menu below the top bar's settings button: options, sign-out, exit and, in a match, surrender.
class SettingsLayout : public engine::Node {
    Q_OBJECT
    QML_ELEMENT

    LINK(Kestrom::QuorinButtonDock, signoutButton);
    LINK(Kestrom::QuorinButtonDock, surrenderButton);
    LINK(Kestrom::QuorinButtonDock, pauseButton);
    LINK(Kestrom::QuorinButtonDock, optionsButton);
    LINK(Kestrom::QuorinButtonDock, exitButton);
    LINK(QQuickItem, settingPanel);
    LINK(QQuickItem, fullBarDock);
    LINK(QQuickItem, reducedBarDock);

public:
    /// Opens the menu below the full or the reduced top bar, or closes it.
    void Toggle(bool parIsBarReduced);
    void CloseSettingPanel() { SetActive(false); }
    void HideDisconnectButton() { signoutButton->SetActive(false); }
    void ShowDisconnectButton() { signoutButton->SetActive(true); }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnOptionButton();
    void OnSignOutButton();
    void OnSignOutConfirm();
    void OnSurrenderButton();
    void ConfirmSurrender();
    void OnPauseButton();
    void OnExitButton();
    void OnExitGame();
};

} // namespace Kestrom
