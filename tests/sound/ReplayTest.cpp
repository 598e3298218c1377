#include "engine/Engine.h"
#include "engine/time/FrameLoop.h"
#include "link/actions/ServerActionManager.h"
#include "link/net/GameNetworkManager.h"
#include "link/net/WorldNetworkManager.h"
#include "sound/Mutations.h"
#include "sound/Replays.h"
#include "sound/Standing.h"
#include "support/JourneyTest.h"
#include "support/ScriptedServer.h"
#include "ui/kit/Selectable.h"

#include <QElapsedTimer>

using namespace Kestrom;

namespace {

/// What a player presses first to go on or back, in this order, wherever it is shown and reached by a click.
const QStringList WAYS_ON{"DebugLayout.closeButton",       "rewardNextButton",        "dailyRewardContinue",
                          "dailyQuestMenuContinue",        "TopBarLayout.homeButton", "TopBarLayout.backButton",
                          "TopBarLayout.reducedBackButton"};

/// What is within reach at home.
const QString PLAY = "TopBarLayout.playButton";

/// What quits the game, which a player who wants to go on does not press.
constexpr std::array EXITS{"DebugLayout.exitButton", "SettingsLayout.exitButton", "WelcomeLayout.exitButton"};

/// Journeys recorded against the stand-in, damaged and replayed into a signed-in client that stands on the same
/// stand-in, its matches on a game server that says nothing of its own: after each session the scheduler still runs
/// what comes next, and the player reaches the home screen by clicks. QUORIN_REPLAY_SESSIONS sessions (a dozen by
/// default) from number QUORIN_REPLAY_FIRST on, each damaged from its own seed, so that a range can be run again alone.
class Replays : public sound::ScreensUnderDamage {
protected:
    /// Each line as if it came from its connection, a few frames apart now and then. A match's lines wait a while for
    /// its connection, which opens a few frames after the world server has named it; without one they go to the
    /// world's.
    void Play(const QList<sound::SentLine>& parLines, QRandomGenerator& parRandom) {
        static const QRegularExpression PORT("gameServerPort:\\d+");
        const QString locPort = QString("gameServerPort:%1").arg(game.Port());
        const auto IsGameUp = [] {
            return GameNetworkManager::Current() && GameNetworkManager::Current()->IsConnected();
        };
        bool locIsGameNamed = false;
        for (const sound::SentLine& locLine : parLines) {
            UntilReady();
            locIsGameNamed = locIsGameNamed || locLine.text.startsWith("$gameServerFound|");
            if (locLine.isGame && std::exchange(locIsGameNamed, false))
                driver->WaitFor(IsGameUp, 10);
            NetworkManager* locConnection = ApplicationManager::worldNetworkManager;
            if (locLine.isGame && IsGameUp())
                locConnection = GameNetworkManager::Current();
            ApplicationManager::serverActionManager->Receive(QString(locLine.text).replace(PORT, locPort),
                                                             locConnection);
            Frames(parRandom.bounded(3));
        }
        driver->WaitFor(
            [] {
                return !ApplicationManager::serverActionManager ||
                       ApplicationManager::serverActionManager->serverActions.empty();
            },
            60);
    }

    static bool IsReachable(QQuickItem* parItem) { return sound::IsReachable(parItem); }
    static bool IsReachable(const QString& parTarget) {
        return IsReachable(drive::ItemOf(drive::FindTarget(parTarget)));
    }

    bool ClickIfReachable(const QString& parTarget) {
        return IsReachable(parTarget) && driver->Execute("click " + parTarget)["ok"].toBool();
    }

    /// The controls that a click reaches, by their names or classes.
    static QStringList ReachableControls() {
        QStringList locNames;
        for (Selectable* locControl : engine::Stage::Get().Canvas()->findChildren<Selectable*>())
            if (locControl->interactable && IsReachable(locControl))
                locNames.append(locControl->objectName().isEmpty() ? drive::PlainClassName(*locControl->metaObject())
                                                                   : locControl->objectName());
        return locNames;
    }

    /// The sign-in screen's way in: the kept token, or the name and password typed in.
    void SignInAgain() {
        if (ClickIfReachable("WelcomeLayout.tokenLoginButton"))
            return Wait(2);
        for (const char* locStep : {"connectWithAnotherAccountButton", "alreadyHaveAnAccountButton"})
            ClickIfReachable(QString("WelcomeLayout.") + locStep);
        for (const auto& [locField, locText] :
             {std::pair{"userNameInputField", QString("Maren")},
              std::pair{"passwordInputField", server.settings.passwords.value("Maren")}})
            if (ClickIfReachable(QString("WelcomeLayout.") + locField)) {
                driver->Execute("key Ctrl+A");
                driver->Execute("type " + locText);
            }
        ClickIfReachable("WelcomeLayout.firstConnectionLoginButton");
        Wait(2);
    }

    /// Out of a match that goes nowhere, through the menu: surrender first; a player whose surrender brought
    /// nothing signs out.
    void LeaveTheMatch(bool parDoesSignOut) {
        if (!IsShown("SettingsLayout") && !ClickIfReachable("TopBarLayout.reducedSettingsButton") &&
            !ClickIfReachable("TopBarLayout.settingsButton"))
            return;
        Wait(0.5);
        if ((!parDoesSignOut && ClickIfReachable("SettingsLayout.surrenderButton")) ||
            ClickIfReachable("SettingsLayout.signoutButton")) {
            Wait(0.5);
            ClickIfReachable("PromptPanelLayout.okButton");
        }
    }

    /// Clicks as a player would until the home screen is up and its play button is reached, or fails.
    void ReachHome(QRandomGenerator& parRandom, const QString& parWhere) {
        const QStringList locLookedFor = sound::AnswerNames() + WAYS_ON + QStringList{PLAY};
        const double locEnd = engine::FrameLoop::Get().Now() + 240;
        int locStill = 0;
        while (engine::FrameLoop::Get().Now() < locEnd) {
            // Nothing here asks the game to quit: one that did so by itself has fallen, and starts again.
            if (engine::Engine::Get().IsQuitting()) {
                ADD_FAILURE() << "The game quit " << parWhere.toStdString();
                OpenSignInScreen();
            }
            const QString locState = State();
            const QHash<QString, QPointer<QQuickItem>> locItems = sound::FindItems(locLookedFor);
            if (locState == "HomeState" && !engine::FrameLoop::Get().IsWaitingOnOutside() &&
                IsReachable(locItems.value(PLAY)))
                return;
            // One click at most: what it changes is looked at anew.
            bool locHasClicked = false;
            for (const QString& locTarget : locLookedFor)
                locHasClicked = locHasClicked || (locTarget != PLAY && IsReachable(locItems.value(locTarget)) &&
                                                  driver->Execute("click " + locTarget)["ok"].toBool());
            if (locState == "WelcomeState")
                SignInAgain();
            else if (!locHasClicked && ++locStill % 2 == 0)
                LeaveTheMatch(locStill > 6);
            else if (!locHasClicked && locStill % 3 == 0)
                ClickAnything(parRandom);
            Wait(1);
        }
        Shot("replay-out-of-reach");
        ADD_FAILURE() << "Home is out of reach " << parWhere.toStdString() << ": in " << State().toStdString()
                      << ", a click reaches " << ReachableControls().join(", ").toStdString();
    }

    /// A control that a click reaches, by chance.
    void ClickAnything(QRandomGenerator& parRandom) {
        QList<QQuickItem*> locExits;
        for (const char* locExit : EXITS)
            locExits.append(drive::ItemOf(drive::FindTarget(locExit)));
        QList<Selectable*> locControls;
        for (Selectable* locControl : engine::Stage::Get().Canvas()->findChildren<Selectable*>())
            if (locControl->interactable && IsReachable(locControl) &&
                std::ranges::none_of(locExits, [&](const QQuickItem* parExit) {
                    return parExit && (parExit == locControl || parExit->isAncestorOf(locControl));
                }))
                locControls.append(locControl);
        if (locControls.isEmpty())
            return;
        const QPointer<Selectable> locControl = locControls[parRandom.bounded(int(locControls.size()))];
        const QString locName = locControl->objectName();
        locControl->setObjectName("replayTarget");
        driver->Execute("click replayTarget");
        if (locControl)
            locControl->setObjectName(locName);
    }

    /// Each session damaged from its own seed, played, and checked. A fault fails the test and the run goes on with
    /// the next session on a client started anew, so that a long run replays every session it is given. Each session
    /// says how it ended on a line of its own, written at once, which scripts/fuzz counts: where a process falls, the
    /// first session without its line is the one that brought it down.
    void PlaySessions(quint32 parSeed, const QList<int>& parSessions) {
        const QList<sound::Journey> locJourneys = sound::LoadJourneys();
        QElapsedTimer locWatch;
        locWatch.start();
        if (!driver)
            SignIn("Maren");
        qint64 locLines = 0;
        int locPlayed = 0;
        QList<int> locFaulty;
        for (const int locSession : parSessions) {
            const int locFaultsBefore = FaultCount();
            const quint32 locSeed = parSeed * 1000003u + quint32(locSession);
            sound::SessionDamage locDamage(locSeed);
            QRandomGenerator locRandom(locSeed ^ 0x5eed);
            const QList<sound::SentLine> locSent = locDamage.Damage(locJourneys[locSession % locJourneys.size()]);
            const QString locWhere = QString("after session %1 (%2)").arg(locSession).arg(locDamage.changes.join("; "));
            try {
                Play(locSent, locRandom);
                sound::ExpectSchedulerRuns(*this, locWhere);
                ReachHome(locRandom, locWhere);
            } catch (const std::exception& locFailure) {
                ADD_FAILURE() << "Gave up " << locWhere.toStdString() << ": " << locFailure.what();
            }
            TakeLog();
            locLines += locSent.size();
            ++locPlayed;
            const bool locIsFaulty = FaultCount() > locFaultsBefore;
            std::cout << "Session " << locSession << ": " << locSent.size() << " lines, "
                      << (locIsFaulty ? "found a fault" : "found nothing") << std::endl;
            if (!locIsFaulty)
                continue;
            locFaulty.append(locSession);
            try {
                SignIn("Maren");
                TakeLog();
            } catch (const std::exception& locFailure) {
                ADD_FAILURE() << "Could not start again " << locWhere.toStdString() << ": " << locFailure.what();
                break;
            }
        }
        QStringList locFaultyNames;
        for (const int locSession : locFaulty)
            locFaultyNames.append(QString::number(locSession));
        std::cout << "Replayed " << locPlayed << " sessions from " << parSessions.value(0) << ", " << locLines
                  << " lines, in " << locWatch.elapsed() / 1000.0 << " s of real time; "
                  << (locFaulty.isEmpty() ? "found nothing"
                                          : "found faults in " + locFaultyNames.join(", ").toStdString())
                  << std::endl;
    }

    /// The failures that this test has met so far.
    static int FaultCount() {
        const testing::TestResult& locResult = *testing::UnitTest::GetInstance()->current_test_info()->result();
        int locCount = 0;
        for (int locPart = 0; locPart < locResult.total_part_count(); ++locPart)
            locCount += locResult.GetTestPartResult(locPart).failed() ? 1 : 0;
        return locCount;
    }

    test::ScriptedServer game{ServerType::GameServer};
};

TEST_F(Replays, DamagedJourneysLeaveTheClientStandingAndTheHomeScreenWithinReach) {
    const int locFirst = qEnvironmentVariableIntValue("QUORIN_REPLAY_FIRST");
    const int locAsked = qEnvironmentVariableIntValue("QUORIN_REPLAY_SESSIONS");
    QList<int> locSessions;
    for (int locSession = locFirst; locSession < locFirst + (locAsked > 0 ? locAsked : 12); ++locSession)
        locSessions.append(locSession);
    PlaySessions(sound::Seed(), locSessions);
}

// Sessions of seed 1 that each once left the player stuck: behind the versus splash of a match that never started
// (26) or whose game server was never named (1800, 2595), behind the end panel of a match that was never stopped
// (80), under a versus splash that stayed over the next screen (388, 2108, 2948), and on an empty reward screen
// that a new level had opened ahead of the match's stop (3146, 3538); one in which the runs did not take a new
// level's only card (1347); and one that brought the client down, binding a next match's sides on a board that had
// been taken down (3851).
TEST_F(Replays, SessionsThatOnceLeftThePlayerStuck) {
    for (const int locSession : {26, 80, 388, 1347, 1800, 2108, 2595, 2948, 3146, 3538, 3851})
        PlaySessions(1, {locSession});
}

} // namespace
