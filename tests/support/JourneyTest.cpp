#include "support/JourneyTest.h"

#include "data/localisation/Localise.h"
#include "engine/resources/Resources.h"
#include "engine/time/FrameLoop.h"
#include "ui/kit/Clickable.h"

namespace test {
namespace {

// `AwaitState` spends this on every call, even when the state was already current, because a state
// becomes current before its scene has come to rest.
constexpr double SLIDE_SECONDS = 1.5;

} // namespace

standin::Settings StandInSettings(const QString& parFolder) {
    static const QTemporaryDir KEYS;
    // The day's welcome reward and quests would cover the home screen, and the first match's lessons would stop a
    // new guest's matches: the journeys about them ask for them.
    return {.folder = parFolder,
            .keyFolder = KEYS.path(),
            .resourceFolder = engine::Resources::PackagedFolder(),
            .hasDailies = false,
            .isFirstMatchGuided = false,
            .recordFolder = RecordFolder()};
}

QString RecordFolder() {
    const QString locRoot = qEnvironmentVariable("QUORIN_RECORD");
    const testing::TestInfo* locTest = testing::UnitTest::GetInstance()->current_test_info();
    // Outside a running test there is no name to use. A fixture's constructor already runs inside
    // its test, so the name is known there.
    if (locRoot.isEmpty() || !locTest)
        return {};
    // A parameterised test's name holds a "/".
    return locRoot + '/' + QString("%1.%2").arg(locTest->test_suite_name(), locTest->name()).replace('/', '_');
}

JourneyTest::JourneyTest() : server(StandInSettings(folder.filePath("standin"))) {
    for (const auto& [locKey, locValue] : server.ClientConfiguration().toStdMap())
        configuration.Set(locKey, locValue);
    server.world.onCommand = [this](standin::Connection&, const standin::Command& parCommand) {
        received.append(parCommand);
    };
}

void JourneyTest::OpenSignInScreen() {
    Launch();
    driver->Start();
    // The server's time moves only by the frames' own steps. `clock` is the connection's context
    // object, so the connection ends with the test.
    QObject::connect(&engine::FrameLoop::Get(), &engine::FrameLoop::onFrame, &clock,
                     [this] { server.Tick(engine::FrameLoop::Get().DeltaTime()); });
    Do("await WelcomeLayout 120");
    AwaitState("WelcomeState");
}

void JourneyTest::EnterCredentials(const QString& parName, const QString& parPassword) {
    // Each button is looked for only when its turn comes, so the second is found even if the first
    // click is what reveals it.
    for (const char* locStep : {"connectWithAnotherAccountButton", "alreadyHaveAnAccountButton"})
        if (const QString locButton = QString("WelcomeLayout.") + locStep; IsShown(locButton))
            Do("click " + locButton);
    Fill("WelcomeLayout.userNameInputField", parName);
    Fill("WelcomeLayout.passwordInputField", parPassword);
    Do("click WelcomeLayout.firstConnectionLoginButton");
}

void JourneyTest::SignIn(const QString& parName) {
    OpenSignInScreen();
    EnterCredentials(parName, server.settings.passwords.value(parName));
    AwaitState("HomeState");
}

void JourneyTest::GoToDeckSelection() {
    if (IsShown("TopBarLayout.mobileMenuButton")) {
        Do("click TopBarLayout.mobileMenuButton");
        Wait(1);
    }
    Do("click TopBarLayout.playButton");
    AwaitState("PlayMenuState");
    Do("click battleButton");
    AwaitState("DeckSelectionState");
}

void JourneyTest::StartMatch(const QString& parMode) {
    GoToDeckSelection();
    Do("click " + parMode);
    Do("click searchButton");
    AwaitState("IngameState");
    AwaitText(Kestrom::Localise("MULLIGAN_CONFIRM"), 60);
}

void JourneyTest::DraftTheDeck() {
    for (int locPick = 0; locPick < 10; ++locPick) {
        Do("await draftCard2 5");
        Wait(0.6);
        Do(QString("click draftCard%1").arg(locPick % 3));
        Wait(0.2);
    }
    Do("await riridudPlayButton 5");
}

void JourneyTest::Fill(const QString& parTarget, const QString& parText) {
    Do("click " + parTarget);
    Do("key Ctrl+A");
    // Typing nothing would leave the selected old text in place, so an empty text deletes it
    // instead.
    Do(parText.isEmpty() ? "key Backspace" : "type " + parText);
}

void JourneyTest::AwaitState(const QString& parState) {
    Until([&] { return State() == parState && !engine::FrameLoop::Get().IsWaitingOnOutside(); }, 120);
    Wait(SLIDE_SECONDS);
}

void JourneyTest::AwaitText(const QString& parText, double parSeconds) {
    Until([&] { return Texts().contains(parText); }, parSeconds);
}

standin::Account& JourneyTest::AccountOf(const QString& parName) {
    return engine::Require(server.accounts.FindByName(parName), "account " + parName);
}

QList<standin::Command> JourneyTest::Received(const QString& parName) const {
    // Filters a copy, so `received` stays whole and asking twice gives the earlier commands again.
    QList<standin::Command> locFound = received;
    locFound.removeIf([&](const standin::Command& parCommand) { return parCommand.name != parName; });
    return locFound;
}

void JourneyTest::PlayOutTheMatch(const QString& parBackTo) {
    // 600 steps of half a second allow about 300 seconds; the `AwaitState` below then allows 120
    // more. When neither side's button nor the reward's is offered, as in the opponent's turn, a
    // step only waits.
    for (int locStep = 0; locStep < 600 && State() != parBackTo; ++locStep) {
        if (IsOffered(ActionButton("draw")))
            Do("click " + ActionButton("draw"));
        else if (IsOffered(ActionButton("endTurn")))
            Do("click " + ActionButton("endTurn"));
        else if (IsShown("RewardLayout.nextButton"))
            Do("click RewardLayout.nextButton");
        Wait(0.5);
    }
    AwaitState(parBackTo);
}

bool JourneyTest::IsOffered(const QString& parName) {
    auto* locButton = qobject_cast<Kestrom::Clickable*>(drive::FindTarget(parName));
    // A missing target, or one that is not a `Clickable`, gives a null pointer here and counts as
    // not offered.
    return locButton && drive::IsShown(locButton) && locButton->isEnabled() && locButton->interactable;
}

} // namespace test
