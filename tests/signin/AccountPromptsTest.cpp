#include "signin/prompts/AccountPrompts.h"
#include "support/ScreenTest.h"
#include "ui/GuiManager.h"

namespace {

using AccountPrompts = test::ScreenTest;

TEST_F(AccountPrompts, AnAnswerThatOutlivesItsFormClosesOnlyItsOwnPanel) {
    StartAtHome();
    // The sign-up form is open when the server answers, and is put away and let go while the player reads the answer.
    Kestrom::GuiManager& locGui = Kestrom::GuiManager::Get();
    locGui.GetContainmentModeSignUpPrompt()->SetActive(true);
    Feed("$containmentRegistrationSuccess");
    Do("await PromptPanelLayout.okButton");
    locGui.GetContainmentModeSignUpPrompt()->SetActive(false);
    Until([&] { return !locGui.containmentModeSignUpPrompt.Made(); });
    Do("click PromptPanelLayout.okButton");
    Do("gone PromptPanelLayout.okButton");
    EXPECT_EQ(State(), "HomeState");
}

} // namespace
