#include "app/ApplicationManager.h"
#include "app/screens/GameStateManager.h"
#include "economy/rewards/RewardMessages.h"
#include "engine/scene/Stage.h"
#include "engine/text/Convert.h"
#include "engine/time/FrameLoop.h"
#include "link/actions/MessageTable.h"
#include "link/actions/Scheduler.h"
#include "link/actions/ServerActionManager.h"
#include "link/net/CurrentMatch.h"
#include "link/net/WorldNetworkManager.h"
#include "match/IngameSceneLayout.h"
#include "match_view/hud/IngameLayout.h"
#include "sound/Mutations.h"
#include "sound/Standing.h"
#include "support/JourneyTest.h"
#include "support/MatchTest.h"
#include "ui/GuiManager.h"
#include "ui/kit/Selectable.h"

using namespace Kestrom;
using namespace testing;
using sound::ExpectSchedulerRuns;
using sound::Probe;

namespace {

/// What a click on the player's orb reaches, when that is not the board: the shared panel, or the match's own, that
/// holds it, or else the item below the one that also holds the board. None when the board is reached.
QQuickItem* CoverOverTheBoard(QQuickItem* parOrb) {
    QQuickItem* locHit = engine::Stage::Get().PressTargetAt(drive::AimAt(parOrb));
    if (!locHit || locHit == parOrb || locHit->isAncestorOf(parOrb) || parOrb->isAncestorOf(locHit))
        return nullptr;
    const QQuickItem* locHolders[]{&GuiManager::Get(), IngameSceneLayout::Get().GetIngameGui()};
    while (locHit->parentItem() && !locHit->parentItem()->isAncestorOf(parOrb) &&
           !std::ranges::count(locHolders, locHit->parentItem()))
        locHit = locHit->parentItem();
    return locHit;
}

/// Its class and those of the items that hold it.
QString ChainOf(const QQuickItem* parItem) {
    QStringList locChain;
    for (; parItem && locChain.size() < 4; parItem = parItem->parentItem())
        locChain.append(drive::PlainClassName(*parItem->metaObject()));
    return locChain.isEmpty() ? "nothing" : locChain.join(" in ");
}

/// A control on that panel that a click reaches. A veil, which only keeps clicks from what lies below, is none.
bool OffersAWayOut(QQuickItem* parCover) {
    for (Selectable* locControl : parCover->findChildren<Selectable*>())
        if (drive::IsShown(locControl) && locControl->interactable &&
            drive::PlainClassName(*locControl->metaObject()) != "Veil") {
            QQuickItem* locHit = engine::Stage::Get().PressTargetAt(drive::AimAt(locControl));
            if (locHit && (locHit == locControl || locControl->isAncestorOf(locHit)))
                return true;
        }
    return false;
}

/// While the match goes on, nothing that a line shows may leave the board out of the player's reach for good: a
/// panel over the player's orb either goes by itself or offers something to press.
template <class Test>
void ExpectTheBoardWithinReach(Test& parTest, int parOrbId, const QString& parWhere) {
    QPointer<QQuickItem> locCover;
    const auto IsDeadEnd = [&] {
        QQuickItem* locOrb = drive::ItemOf(drive::FindTarget(QString("entity:%1").arg(parOrbId)));
        locCover = drive::IsShown(locOrb) ? CoverOverTheBoard(locOrb) : nullptr;
        return locCover && !OffersAWayOut(locCover);
    };
    if (!IsDeadEnd() || parTest.driver->WaitFor([&] { return !IsDeadEnd(); }, 10))
        return;
    ADD_FAILURE() << "The board is out of reach " << parWhere.toStdString() << ": a click on it reaches "
                  << ChainOf(locCover).toStdString() << ", which offers nothing to press";
}

/// Mutated lines of every message name, sent by the world server in each screen state that a signed-in player
/// can reach.
class BadInput : public sound::ScreensUnderDamage {
protected:
    void SendBatch(sound::LineMutator& parMutator, int parPerName, const QString& parWhere) {
        // In an order of the seed's choosing: what one line leaves behind may trip the next.
        QStringList locNames = MessageTable::Get().Names();
        std::shuffle(locNames.begin(), locNames.end(), parMutator.random);
        for (const QString& locName : locNames)
            for (int locCount = 0; locCount < parPerName; ++locCount) {
                UntilReady();
                ApplicationManager::serverActionManager->Receive(parMutator.Line(locName),
                                                                 ApplicationManager::worldNetworkManager);
                Frames(1);
            }
        Until([] {
            return ApplicationManager::serverActionManager &&
                   ApplicationManager::serverActionManager->serverActions.empty();
        });
        ExpectSchedulerRuns(*this, parWhere);
        TakeLog();
    }
};

TEST_F(BadInput, LinesOfEveryNameInEveryScreenState) {
    SignIn("Maren");
    sound::LineMutator locMutator(sound::Seed());
    const int locStates = QMetaEnum::fromType<MessageType>().keyCount();
    const int locPerName = sound::LinesPerName(MessageTable::Get().Names().size() * locStates, 0);
    ASSERT_GE(MessageTable::Get().Names().size(), 240);
    QSet<QString> locVisited;
    for (int locState = 0; locState < locStates; ++locState) {
        const auto locMessage = MessageType(QMetaEnum::fromType<MessageType>().value(locState));
        if (locMessage == MessageType::GO_TO_INGAME)
            continue;
        UntilReady();
        // A damaged "$signOut" still signs out; the next state is reached by a player who signed in again.
        if (const QString locState = State(); locState == "WelcomeState" || locState.isEmpty())
            SignIn("Maren");
        // A route may first ask the server, and under load its answer takes a while: wait for the state it leads
        // to, or for the time a route that stays in the same state is given.
        const QString locBefore = State();
        bool locIsRouted = false;
        if (GameStateManager* locStates = ApplicationManager::gameStateManager)
            engine::Guard([&] { locIsRouted = locStates->HandleMessage(locMessage); });
        if (locIsRouted)
            driver->WaitFor([&] { return State() != locBefore; }, 10);
        Wait(1);
        locVisited.insert(State());
        SendBatch(locMutator, locPerName, engine::EnumName(locMessage) + " in " + State());
    }
    EXPECT_GE(locVisited.size(), 10) << QStringList(locVisited.begin(), locVisited.end()).join(", ").toStdString();
}

/// The same in a match, from the game server, while the player has the turn.
class BadMatchInput : public test::MatchTest {
public:
    void UntilReady() {
        Until([] { return ApplicationManager::scheduler; });
    }
    using ClientTest::driver;
    using ClientTest::IsShown;

protected:
    /// `TellAll`, except that a connection that the client closes, or a match that ends, ends the wait too.
    void SendAll(const QStringList& parLines) {
        constexpr qint64 MARK = 987654321;
        WorldNetworkManager& locConnection = *ApplicationManager::worldNetworkManager;
        locConnection.accountConnectionNonce = 0;
        for (const QString& locLine : parLines)
            game.Send(locLine);
        game.Send(QString("$refreshNonce|n:%1").arg(MARK));
        if (!driver->WaitFor(
                [&] {
                    return !ApplicationManager::worldNetworkManager || !game.IsConnected() || !CurrentMatch::Get() ||
                           locConnection.accountConnectionNonce == MARK;
                },
                120))
            ADD_FAILURE() << "The lines after " << parLines.first().toStdString() << " never started";
    }
};

TEST_F(BadMatchInput, LinesOfEveryName) {
    SetUpMatch();
    BeginTurn();
    sound::LineMutator locMutator(sound::Seed() + 1);
    // Whatever its parts say, this one ends the session, and the match with it; the screens have it.
    QStringList locNames = MessageTable::Get().Names();
    locNames.removeAll("$signOut");
    std::shuffle(locNames.begin(), locNames.end(), locMutator.random);
    const int locPerName = sound::LinesPerName(int(locNames.size()), 2 * int(locNames.size()));
    QStringList locLines;
    for (const QString& locName : locNames)
        for (int locCount = 0; locCount < locPerName; ++locCount)
            locLines.append(locMutator.Line(locName));
    int locMatches = 1;
    // Small batches, so that one that stalls is found near its cause.
    const int locAskedBatch = qEnvironmentVariableIntValue("QUORIN_FUZZ_BATCH");
    const int locBatchSize = locAskedBatch > 0 ? locAskedBatch : 20;
    for (qsizetype locStart = 0; locStart < locLines.size(); locStart += locBatchSize) {
        const QStringList locBatch = locLines.mid(locStart, locBatchSize);
        // Some lines end a match whatever else they say, as a victory does; the rest go to a new one.
        if (!game.IsConnected() || !CurrentMatch::Get()) {
            SetUpMatch();
            BeginTurn();
            ++locMatches;
        }
        SendAll(locBatch);
        const QString locWhere = "after the lines\n  " + locBatch.join("\n  ") + "\n";
        ExpectSchedulerRuns(*this, locWhere);
        if (game.IsConnected() && CurrentMatch::Get() && !CurrentMatch::Get()->HasGameEnded())
            ExpectTheBoardWithinReach(*this, MY_ORB, locWhere);
        TakeLog();
    }
    // Most lines find a match going on.
    EXPECT_LE(locMatches, int(locLines.size()) / locBatchSize / 2);
}

TEST_F(BadMatchInput, APauseOfDaysLastsAMinute) {
    SetUpMatch();
    BeginTurn();
    Tell("~sleep", 521528);
    const double locStart = engine::FrameLoop::Get().Now();
    auto locProbe = MakeAction<Probe>({"probe"});
    ApplicationManager::scheduler->QueueAction(locProbe);
    Until([&] { return *locProbe->hasRun; }, 120);
    EXPECT_NEAR(engine::FrameLoop::Get().Now() - locStart, 60, 2);
    EXPECT_THAT(TakeLog(), Contains("A pause of 521528 s is cut to 60 s"));
}

TEST_F(BadMatchInput, AHatchDuringAMatchIsClosedByItsPlayerAndARankNoLeagueHoldsFreesTheBoard) {
    SetUpMatch();
    BeginTurn();
    // The avatar of a hatch follows it in turn, even over a match; the lines after it wait for the player.
    Tell("$eggHatch", "id:3");
    Do("await avatarReward 5");
    auto locProbe = MakeAction<Probe>({"probe"});
    ApplicationManager::scheduler->QueueAction(locProbe);
    Do("click rewardNextButton");
    Until([&] { return *locProbe->hasRun; }, 10);
    EXPECT_FALSE(IsShown("RewardLayout"));

    // This match knows no league at all: the change fails, and its display must not stay over the board.
    Game().hasGameEnded = true;
    Tell("$rankState", "oldRank:7", "newRank:7", "oldStarsCount:0", "newStarsCount:1");
    auto locSecond = MakeAction<Probe>({"probe"});
    ApplicationManager::scheduler->QueueAction(locSecond);
    Until([&] { return *locSecond->hasRun; }, 10);
    EXPECT_FALSE(IsShown("RankStateController"));
    EXPECT_TRUE(TakeLog().join('\n').contains("league of rank 7"));
}

} // namespace
