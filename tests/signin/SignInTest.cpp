/*
 * Runs the client from its start or its sign-in screen and checks what it keeps, sends, counts and
 * shows. Stored tokens, the language and the sign-in address come from the fixture's stores, so a
 * test fills these before it starts the client and then looks at the result. Lines from the server
 * are fed in directly, and their effect is read from the texts on screen. Log entries are taken
 * out with TakeLog, which lets a test tell the entries it caused from earlier ones.
 */
#include "app/ApplicationManager.h"
#include "data/cards/Card.h"
#include "data/localisation/Localise.h"
#include "data/store/DataManager.h"
#include "engine/platform/Analytics.h"
#include "engine/text/Markup.h"
#include "engine/time/FrameLoop.h"
#include "link/net/account/AuthenticationManager.h"
#include "link/net/account/SessionStatsManager.h"
#include "signin/EventTrackingManager.h"
#include "signin/welcome/ServerStatus.h"
#include "signin/welcome/WelcomeSceneLayout.h"
#include "support/JourneyTest.h"

namespace test {
namespace {

using namespace Kestrom;
using testing::Contains;
using testing::ElementsAre;
using TokenType = AuthenticationManager::TokenType;
using SignInTest = JourneyTest;

// A token is kept exactly when a user name can be read from it. The claims followed by ".x.y" give
// "Ann" and stay stored; the same claims without a dot, a first part that is not Base64, and one
// that holds a JSON array instead of an object give an empty name and are removed.
TEST_F(SignInTest, AnUnreadableStoredTokenIsDeleted) {
    const QString locClaims = QByteArray(R"({"username":"Ann"})").toBase64();
    for (const auto& [locToken, locName] : QList<std::pair<QString, QString>>{
             {locClaims + ".x.y", "Ann"}, {locClaims, ""}, {"!!!.x", ""}, {QByteArray("[1]").toBase64() + ".x", ""}}) {
        credentials->values["token"] = locToken;
        Launch();
        EXPECT_EQ(AuthenticationManager::GetAuthenticationManager()->GetTokenUserName(), locName);
        EXPECT_EQ(credentials->values.contains("token"), !locName.isEmpty()) << locToken.toStdString();
    }
}

TEST_F(SignInTest, APasswordDigestIsNotSentInTheClearToAnotherMachine) {
    // 0.0.0.0 reaches the stand-in without being a loopback address.
    for (const auto& [locHost, locIsSent] : {std::pair{"0.0.0.0", false}, {"127.0.0.1", true}}) {
        configuration.Set("ssoUrl", QString("http://%1:%2/").arg(locHost).arg(server.http.Port()));
        Launch();
        AuthenticationManager& locTokens = *AuthenticationManager::GetAuthenticationManager();
        const auto locRequest =
            locTokens.StartRoutine(locTokens.RefreshToken("Maren", server.settings.passwords["Maren"]));
        // Looked at straight after the start: a request that was sent is still waiting for its
        // answer, while a refused one has already finished. The strong token checked below can
        // then come only from the loopback round.
        EXPECT_EQ(locRequest.IsRunning(), locIsSent);
        Until([&] { return !locRequest.IsRunning(); });
        EXPECT_EQ(locTokens.HasToken(TokenType::STRONG), locIsSent);
    }
}

// They count while the sign-in scene is there with its form put away, which is how the player is through it.
TEST_F(SignInTest, ClicksAndTimeAwayCountOnlyOnceTheSignInFormIsPutAway) {
    OpenSignInScreen();
    Create("Item { objectName: 'pad'; width: 9; height: 9 }");
    SessionStatsManager& locStats = *ApplicationManager::sessionStatsManager;
    // Long waits follow, and a low frame rate keeps the number of frames in them small: 80 s at 10
    // frames a second is about 800.
    engine::FrameLoop::Get().SetTargetFrameRate(10);
    Do("click pad");
    EXPECT_EQ(locStats.GetClickCount(), 0) << "The form is still shown";
    WelcomeLayout* locWelcome = WelcomeSceneLayout::FindWelcomeLayout();
    ASSERT_TRUE(locWelcome);
    locWelcome->SetActive(false);
    Do("click pad");
    Do("rightclick pad");
    EXPECT_EQ(locStats.GetClickCount(), 2);

    Wait(80);
    // 80 s are too short to count as time away, but asking does not discard them: after 20 more
    // the answer is 100. The player is then already away, so the next 30.1 s count without a new
    // threshold, as 30 whole seconds.
    EXPECT_EQ(locStats.EndAfkPeriod(), 0);
    Wait(20);
    EXPECT_EQ(locStats.EndAfkPeriod(), 100);
    Wait(30.1);
    EXPECT_EQ(locStats.EndAfkPeriod(), 30);
    Do("key A");
    Wait(120);
    Do("key A");
    // The key press ends the period but its 120 s stay until they are collected; collecting clears
    // them, so the second call gives 0.
    EXPECT_EQ(locStats.EndAfkPeriod(), 120);
    EXPECT_EQ(locStats.EndAfkPeriod(), 0);

    // Without the sign-in scene nothing is counted.
    locWelcome->SetActive(true);
    EnterCredentials("Maren", server.settings.passwords["Maren"]);
    AwaitState("HomeState");
    ASSERT_FALSE(WelcomeSceneLayout::FindWelcomeLayout());
    Do("click pad");
    Wait(100);
    EXPECT_EQ(locStats.GetClickCount(), 2);
    EXPECT_EQ(locStats.EndAfkPeriod(), 0);
}

TEST_F(SignInTest, APurchaseIsTrackedWithTheRevenueInThePlayersNumberFormat) {
    struct Recorder : engine::Analytics {
        void StartAttribution(const QString&, const QString&) override {}
        void RecordEvent(Channel, const QString& parName, const Values& parValues) override {
            events.append(parName + ' ' + parValues.values().join(' '));
        }
        // Keeps the id alone, which is why the transaction appears as a bare "gems" between the
        // two events.
        void RecordTransaction(const QString& parId, double, const QString&) override { events.append(parId); }
        QStringList events;
    };
    // Set before the start so that the game comes up in French, where 4.99 is written "4,99".
    preferences->SetString("language", "French");
    StartGame();
    const auto locRecorder = std::make_shared<Recorder>();
    engine::Platform::Get().analytics = locRecorder;
    ApplicationManager::eventTrackingManager->TrackPurchaseSuccessEvent("gems", 4.99, "EUR");
    EXPECT_THAT(locRecorder->events, ElementsAre("PurchaseSuccess EUR gems", "gems", "purchase gems EUR 4,99"));
}

TEST_F(SignInTest, StatusNoticesAreReadUpToTheFirstFault) {
    StartGame();
    // Drops what the start logged, so that the last check sees the entries of this reading alone.
    TakeLog();
    const ServerStatus locStatus = ServerStatus::Read(R"({"statusMessages": [
        {"message": "HEAVY_LOAD", "severity": "HIGH", "timestamp": "2031-03-04T10:00:00"},
        {"severity": "LOW"},
        {"message": "MAINTENANCE_IN_PROGRESS", "parameters": ["2031-03-04T18:30:00", "2"]},
        {"message": "MAINTENANCE_PLANNED", "timestamp": "2031-03-04T11:00:00", "parameters": ["2031-03-05T09:00:00"]},
        {"message": "MAINTENANCE_PLANNED", "parameters": ["<b>12</b>"]},
        {"message": "HEAVY_LOAD", "timestamp": "soon"},
        {"message": "NEVER_READ"}]})");
    // The second and third entries leave no text here: the planned maintenance follows the red
    // notice directly.
    EXPECT_TRUE(locStatus.notices.startsWith(
        "<color=red><i>Tue, 04 Mar 2031 10:00:00 GMT</i>\n\t" + Localise("SERVER_INFO_HEAVY_LOAD") +
        "\n</color><i>Tue, 04 Mar 2031 11:00:00 GMT</i>\n\tMaintenance is planned for Wednesday, March 5, 2031 9:00"))
        << locStatus.notices.toStdString();
    // A parameter that is no date is shown as it came, and its tags survive the stripping because
    // they were made plain text. Ending here also shows that the unreadable time "soon" stopped
    // the reading without losing the earlier notices.
    EXPECT_TRUE(engine::markup::Strip(locStatus.notices).endsWith("planned for <b>12</b>.\n"));
    EXPECT_EQ(locStatus.maintenance, "");
    EXPECT_THAT(TakeLog(), ElementsAre(testing::_, "Server status JSON: Bad format"));
}

TEST_F(SignInTest, ServerMessagesReachTheScreenWithTheirParameters) {
    OpenSignInScreen();
    const QString locCard = DataManager::Get().GetData<Card>(1)->GetName();
    for (const auto& [locLine, locText] : QList<std::pair<QString, QString>>{
             {"$notify|message:HELLO_TOKEN|CARD:1", Localise("HELLO_TOKEN", locCard)},
             {"$notify|message:HELLO_TOKEN|CARD:1:3", Localise("HELLO_TOKEN", "CARD:1:3")},
             {"$notify|message:HELLO_TOKEN|CARD:123456", Localise("HELLO_TOKEN", "CARD:123456")},
             {"$signInFail|errorMessage:HELLO_TOKEN|userId:<b>x</b>", Localise("HELLO_TOKEN", "<b>x</b>")},
             {"$signUpFail|errorMessage:<i>ODD</i>", "<i>ODD</i>"},
             {"$bindingFail|errorMessage:MUST_WAIT|min:3", Localise("MUST_WAIT", 3)},
             {"$passwordChangeFail|errorMessage:PASSWORD_REFUSED", Localise("PASSWORD_REFUSED")},
             {"$passwordChangeSuccess|username:Ann", Localise("PROMPT_PASSWORD_CHANGE_SUCCESS", "Ann")}}) {
        Feed(locLine);
        Wait(0.4);
        EXPECT_THAT(Texts(), Contains(locText)) << locLine.toStdString();
    }
    // A message with no translation is shown as sent, and also logged.
    EXPECT_THAT(TakeLog(), Contains(testing::Property(&QString::toStdString, testing::HasSubstr("ODD"))));
    Do("click text:" + Localise("PROMPT_TEXT_OK"));
    // The name comes from the last line fed, the successful password change for Ann, once its
    // panel is confirmed.
    EXPECT_THAT(Texts("WelcomeLayout.userNameInputField"), ElementsAre("Ann"));

    // Stored before the binding succeeds: confirming that panel then leads to the home screen with
    // no credentials typed.
    credentials->values["weakToken"] = server.accounts.TokenFor(AccountOf("Tobin"));
    Feed("$bindingSuccess");
    Wait(0.4);
    Do("click text:" + Localise("PROMPT_TEXT_OK"));
    AwaitState("HomeState");
}

} // namespace
} // namespace test
