/*
 * Plays the account prompts against a test server: a guest's password form, the address check, the
 * choice of a name, registration and the skipping of the prologue. Account fields and server
 * settings are set before the sign-in, because they decide which prompt or screen comes up. The
 * tests then fill in forms, click or press keys, and compare the texts shown with the commands the
 * server received and the account it keeps.
 */
#include "data/Utils.h"
#include "data/localisation/Localise.h"
#include "data/records/Account.h"
#include "data/store/DataManager.h"
#include "link/net/WorldNetworkManager.h"
#include "modes/chat/ChatLayout.h"
#include "signin/prompts/AskUserNamePrompt.h"
#include "support/JourneyTest.h"
#include "ui/GuiManager.h"

namespace test {
namespace {

using namespace Kestrom;
using testing::Contains;
using testing::IsEmpty;
using testing::SizeIs;

class AccountJourney : public JourneyTest {
protected:
    // All three fields are filled each time, so an address left out clears the one typed before.
    void SubmitAccountInfo(const QString& parPassword, const QString& parConfirmation, const QString& parEmail = {}) {
        Fill("AskAccountInfoPrompt.passwordInputField", parPassword);
        Fill("AskAccountInfoPrompt.passwordConfirmInputField", parConfirmation);
        Fill("AskAccountInfoPrompt.emailInputField", parEmail);
        Do("click AskAccountInfoPrompt.validateButton");
        Wait(0.3);
    }

    // The caption is looked up by its key, so this works for any prompt with such a button. It
    // waits before the click, once the caption is there, and again after it.
    void PressPrompt(const QString& parCaptionKey) {
        Do("await text:" + Localise(parCaptionKey));
        Wait(0.3);
        Do("click text:" + Localise(parCaptionKey));
        Wait(0.3);
    }
};

// After an error the later button stays unusable: the form is left by getting through it.
TEST_F(AccountJourney, AGuestIsToldWhatIsWrongWithTheFormAndThenLeavesItOnlyByGettingThrough) {
    // Set before signing in: a GUEST gets the password form, while the REGULAR account further
    // down is asked for an address.
    AccountOf("Maren").fields["status"] = "GUEST";
    SignIn();
    // The keys typed into the form are not the chat's while it is shown.
    Do("key Return");
    EXPECT_EQ(ChatLayout::Get().GetWindowState(), ChatLayout::WindowState::HIDDEN);
    // Each case breaks one rule. The lengths lie just outside the limits: 7 characters are too few
    // and 33 too many, while the 8 sent at the end are accepted. The 32 given to Localise fills in
    // the limit where a text names it.
    const struct {
        QString password, confirmation, email, key;
    } CASES[]{
        {"one thing", "another", "", "PASSWORDS_DO_NOT_MATCH"},
        {"", "", "", "PASSWORD_MANDATORY"},
        {"1234567", "1234567", "", "PASSWORD_TOO_SHORT"},
        {QString(33, 'x'), QString(33, 'x'), "", "PASSWORD_TOO_LONG"},
        {"12345678", "12345678", "me@example.c", "MAIL_INVALID"},
    };
    for (const auto& locCase : CASES) {
        SubmitAccountInfo(locCase.password, locCase.confirmation, locCase.email);
        EXPECT_THAT(Texts(), Contains(Localise(locCase.key, 32)));
    }
    Shot("account-info");
    Do("click AskAccountInfoPrompt.laterButton");
    EXPECT_TRUE(IsShown("AskAccountInfoPrompt"));
    // None of the five failed tries may have reached the server.
    EXPECT_THAT(Received("changePassword"), IsEmpty());
    SubmitAccountInfo("12345678", "12345678");
    EXPECT_FALSE(IsShown("AskAccountInfoPrompt"));
    EXPECT_THAT(Received("changePassword"), SizeIs(1));
    // The same key that did nothing for the chat under the form now opens it.
    Do("key Return");
    EXPECT_EQ(ChatLayout::Get().GetWindowState(), ChatLayout::WindowState::ACTIVE);
}

// The password goes once, whatever is typed later.
TEST_F(AccountJourney, APasswordIsSentOnceAndAnErrorLeavesOnlyTheWayThrough) {
    AccountOf("Maren").fields["status"] = "GUEST";
    // The server refuses each request for a code, which keeps the form open after the password has
    // gone out. The 5 of this answer must turn up in the text shown.
    server.world.On("requestActivationCode", [](standin::Connection& parClient, auto&) {
        parClient.Send("$requestActivationCodeFail|errorMessage:MUST_WAIT|min:5");
    });
    SignIn();
    SubmitAccountInfo("first try", "first try", " me@example.org ");
    EXPECT_THAT(Texts(), Contains(Localise("MUST_WAIT", 5)));
    ASSERT_THAT(Received("requestActivationCode"), SizeIs(1));
    EXPECT_EQ(Received("requestActivationCode")[0].Text("email"), "me@example.org") << "Pasted blanks are left out";

    SubmitAccountInfo("second try", "second try", "me@example.org");
    EXPECT_THAT(Received("requestActivationCode"), SizeIs(2));
    // Without an address no code is asked for, so nothing is refused and the form closes.
    SubmitAccountInfo("third try", "third try");
    EXPECT_FALSE(IsShown("AskAccountInfoPrompt"));
    EXPECT_THAT(Received("changePassword"), SizeIs(1));
    // The server holds the hash of the first password, although two others were typed before the
    // form closed.
    EXPECT_TRUE(server.accounts.IsPassword(AccountOf("Maren"), Utils::ComputeSha1Hash("first try")));
}

TEST_F(AccountJourney, ANamedAccountValidatesItsAddress) {
    AccountOf("Maren").fields["status"] = "REGULAR";
    SignIn();
    // An address without an ending after the domain is stopped in the client: one request in all
    // is counted below, that of the corrected address.
    Fill("AskEmailPrompt.emailInputField", "maren@sea");
    Do("click AskEmailPrompt.validateButton");
    Shot("account-email");
    Fill("AskEmailPrompt.emailInputField", "maren@sea.org");
    // Return does the work of the validate button here.
    Do("key Return");
    AwaitText(Localise("ACTIVATION_CODE_SENDING_SUCCESS"));
    PressPrompt("PROMPT_TEXT_OK");
    EXPECT_FALSE(IsShown("AskEmailPrompt"));
    EXPECT_THAT(Received("requestActivationCode"), SizeIs(1));
    EXPECT_EQ(AccountOf("Maren").fields["email"], "maren@sea.org");
}

TEST_F(AccountJourney, TheNamePromptStaysUntilTheServerAcceptsAName) {
    SignIn();
    int locSuccesses = 0;
    // The prompt is given its way of sending as a function. The parameter has to be appended
    // before SendCommand, which sends it along.
    const auto locSend = [](const QString& parName) {
        ApplicationManager::worldNetworkManager->AppendParameter("userName", parName);
        ApplicationManager::worldNetworkManager->SendCommand("setUserName");
    };
    GuiManager::Get().GetAskUserNamePrompt()->Display(Localise("USER_NAME_WELCOME"), Localise("CONFIRM_USER_NAME"),
                                                      false, locSend, [&] { ++locSuccesses; });
    Wait(0.3);
    const auto locAnswer = [&](const QString& parName) {
        Fill("AskUserNamePrompt.userNameInputField", parName);
        Do("click AskUserNamePrompt.validateUserNameButton");
        PressPrompt("PROMPT_TEXT_YES");
    };
    // This name is refused as taken, so the prompt stays open and the success function is not
    // called. The count of 1 at the end belongs to Isolde alone.
    locAnswer("tobin");
    Shot("account-name");
    EXPECT_THAT(Texts("AskUserNamePrompt"), Contains(Localise("USER_NAME_TAKEN")));
    locAnswer("Isolde");
    EXPECT_FALSE(IsShown("AskUserNamePrompt"));
    EXPECT_EQ(locSuccesses, 1);
    EXPECT_EQ(DataManager::Get().GetYouAccount()->userName, "Isolde");
}

TEST_F(AccountJourney, WithoutGuestAccountsANewPlayerRegistersAndSignsIn) {
    // Set before the sign-in screen opens. The small screen is what brings the mobile button used
    // below.
    server.settings.isManualSignUpRequired = true;
    UseSmallScreen();
    OpenSignInScreen();
    Do("click WelcomeLayout.newAccountButtonMobile");
    Do("await ContainmentModeSignUpPrompt");
    Wait(0.3);
    Do("click ContainmentModeSignUpPrompt.userNameInputField");
    // Tab carries the typing from field to field: name, address, password and its repetition.
    for (const char* locText : {"Isolde", "no address", "high tide", "high tide"}) {
        Do(QString("type ") + locText);
        Do("key Tab");
    }
    Do("key Return");
    AwaitText(Localise("MAIL_INVALID"));
    Wait(0.3);
    Shot("account-registration");
    // Unlike the forms above, this one did send the bad address, so the error comes after a
    // registration was received.
    EXPECT_THAT(Received("containmentRegistration"), SizeIs(1));
    Fill("ContainmentModeSignUpPrompt.emailInputField", "isolde@sea.org");
    Do("click ContainmentModeSignUpPrompt.validateButton");
    PressPrompt("PROMPT_TEXT_OK");
    // Registering does not sign the player in, so the new name and password are entered by hand.
    // The startQuest that follows shows that the sign-in worked.
    EnterCredentials("Isolde", "high tide");
    Until([&] { return !Received("startQuest").isEmpty(); });
}

TEST_F(AccountJourney, AnAccountInThePrologueResumesItAndMaySkipIt) {
    // One finished quest puts the account inside the prologue, so signing in resumes it instead of
    // going home.
    AccountOf("Maren").completedQuests = {1};
    OpenSignInScreen();
    EnterCredentials("Maren", server.settings.passwords["Maren"]);
    AwaitState("PrologueState");
    Do("click AskSkipTutorialPrompt");
    Shot("account-skip");
    PressPrompt("PROMPT_TEXT_YES");
    // Skipping leads back to the welcome screen. From there the token button signs in without a
    // password and reaches home, as the prologue is now done.
    Do("await WelcomeLayout");
    AwaitState("WelcomeState");
    Do("click WelcomeLayout.tokenLoginButton");
    AwaitState("HomeState");
}

} // namespace
} // namespace test
