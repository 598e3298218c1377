/*
 * Drives a small settings menu whose buttons leave, pause or surrender a match, sign out, quit, or
 * open the options. Toggle docks the panel and flips its active state; OnEnable and OnDisable then
 * take and give back the modal background and the chat key lock as a pair. Sign-out, exit and a
 * player's surrender go through an OK/Cancel prompt first, and the work is done in the handler
 * passed for OK.
 */
#include "ui/options/SettingsLayout.h"

#include "app/ApplicationManager.h"
#include "link/net/CurrentMatch.h"
#include "link/net/GameNetworkManager.h"
#include "link/net/WorldNetworkManager.h"
#include "link/net/account/AuthenticationManager.h"
#include "ui/GuiManager.h"
#include "ui/dialogs/DialogManager.h"

using namespace engine;

namespace Kestrom {
namespace {

DialogManager& Dialogs() {
    return *GuiManager::Get().GetDialogManager();
}

// False as well when there is no current match, so callers need no check of their own.
bool IsSpectating() {
    return CurrentMatch::Get() && CurrentMatch::Get()->IsSpectator();
}

} // namespace

void SettingsLayout::OnCreate() {
    optionsButton->AddClickListener(this, &SettingsLayout::OnOptionButton);
    signoutButton->AddClickListener(this, &SettingsLayout::OnSignOutButton);
    surrenderButton->AddClickListener(this, &SettingsLayout::OnSurrenderButton);
    pauseButton->AddClickListener(this, &SettingsLayout::OnPauseButton);
    exitButton->AddClickListener(this, &SettingsLayout::OnExitButton);
}

void SettingsLayout::Toggle(bool parIsBarReduced) {
    // The dock is chosen on every call, closing included, so the panel follows the bar's present
    // form.
    SetParent(settingPanel, parIsBarReduced ? reducedBarDock : fullBarDock);
    SetActive(!IsActiveSelf());
}

void SettingsLayout::OnEnable() {
    // The background's handler closes the menu through the same path as the buttons, so OnDisable
    // undoes what is taken here.
    Dialogs().ShowGenericModalBackground({this, [this] { CloseSettingPanel(); }});
    GuiManager::Get().TakeChatKeyReactionsLock();
    // Match and connection are read once per opening; the buttons do not follow later changes
    // while the menu stays open.
    const CurrentMatch* locMatch = CurrentMatch::Get();
    const GameNetworkManager* locGame = GameNetworkManager::Current();
    const bool locIsConnected = locMatch && locGame && locGame->IsConnected();
    surrenderButton->SetText(IsSpectating() ? "STOP_SPECTATING" : "SURRENDER");
    surrenderButton->SetActive(locIsConnected);
    // CanBePaused is reached only when locIsConnected holds, which already implies a non-null
    // match.
    pauseButton->SetActive(locIsConnected && locMatch->CanBePaused());
}

void SettingsLayout::OnDisable() {
    Dialogs().HideGenericModalBacground(this);
    GuiManager::Get().ReleaseChatKeyReactionsLock();
}

void SettingsLayout::OnOptionButton() {
    CloseSettingPanel();
    GuiManager::Get().ShowOptionsGui();
}

void SettingsLayout::OnSignOutButton() {
    Dialogs().ShowOkCancelPrompt("EXIT_CONFIRMATION", {this, [this] { OnSignOutConfirm(); }}, {});
}

void SettingsLayout::OnSignOutConfirm() {
    // Both network managers stop listening before the token is destroyed and the application signs
    // out. The game connection is optional, since one can sign out with no match running.
    ApplicationManager::worldNetworkManager->StopListening();
    if (GameNetworkManager* locGame = GameNetworkManager::Current())
        locGame->StopListening();
    AuthenticationManager& locTokens = *AuthenticationManager::GetAuthenticationManager();
    locTokens.SetRegularOrValidated(false);
    locTokens.DestroyToken(AuthenticationManager::TokenType::STRONG);
    ApplicationManager::applicationManager->SignOut();
    CloseSettingPanel();
}

void SettingsLayout::OnSurrenderButton() {
    // A spectator has nothing to lose and skips the question, but leaves through the same
    // ConfirmSurrender.
    if (IsSpectating())
        ConfirmSurrender();
    else
        Dialogs().ShowOkCancelPrompt("SURRENDER_CONFIRMATION", {this, [this] { ConfirmSurrender(); }}, {});
}

void SettingsLayout::ConfirmSurrender() {
    // The match may have ended while the question was up.
    if (GameNetworkManager* locGame = GameNetworkManager::Current(); locGame && CurrentMatch::Get()) {
        CurrentMatch::Get()->DisableAllGameEntities();
        ApplicationManager::applicationManager->SetAutoPlayEnabled(false);
        locGame->SendCommand("surrender");
    }
    // Outside the condition, so the menu closes even when no match was left to surrender.
    CloseSettingPanel();
}

void SettingsLayout::OnPauseButton() {
    // One command serves both directions, so the menu keeps no pause state.
    Require(GameNetworkManager::Current(), "game connection").SendCommand("togglePause");
    CloseSettingPanel();
}

void SettingsLayout::OnExitButton() {
    Dialogs().ShowOkCancelPrompt("EXIT_CONFIRMATION", {this, [this] { OnExitGame(); }}, {});
}

void SettingsLayout::OnExitGame() {
    ApplicationManager::applicationManager->Exit();
}

} // namespace Kestrom
