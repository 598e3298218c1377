#include "link/actions/Scheduler.h"

#include "FakeMatch.h"
#include "Messages.h"
#include "app/ApplicationManager.h"
#include "engine/time/FrameLoop.h"
#include "link/actions/IdleMessages.h"
#include "link/actions/LinkMessages.h"
#include "link/actions/MessageTable.h"
#include "link/actions/ServerActionManager.h"
#include "link/actions/TargetedAction.h"
#include "link/net/account/AuthenticationManager.h"
#include "support/ClientTest.h"

#include <QThread>

using namespace Kestrom;
using namespace testing;
using engine::Routine;

namespace {

/// An action of any kind that writes its name down when it runs.
template <class Kind>
struct Noting : Kind {
    Routine ConcreteRun() override {
        trace->append(name);
        co_await this->Next(delay);
        co_await this->Next();
    }

    QStringList* trace = nullptr;
    QString name;
    double delay = 0;
};
using Step = Noting<SchedulableServerAction>;

struct Held : Noting<SignInSchedulableServerAction> {
    bool CanBeRun() const override { return canBeRun; }
    int GetPriority() const override { return priority; }

    bool canBeRun = true;
    int priority = 0;
};

struct Hit : Step, TargetedAction {
    QObject* SourceObject() override { return source; }
    QObject* TargetObject() override { return target; }
    bool CanPlaySimultaneously() const override { return canPlaySimultaneously; }

    QObject* source = nullptr;
    QObject* target = nullptr;
    bool canPlaySimultaneously = true;
};
struct Heal : Hit {};

class Actions : public test::ClientTest {
protected:
    void SetUp() override {
        StartGame();
        scheduler = ApplicationManager::scheduler;
    }

    template <class T = Step>
    std::shared_ptr<T> Make(const QString& parName, double parDelay = 0) {
        auto locAction = MakeAction<T>();
        locAction->trace = &trace;
        locAction->name = parName;
        locAction->delay = parDelay;
        return locAction;
    }

    void HoldTurnForAFrame() {
        scheduler->QueueRoutine([]() -> Routine { co_await engine::NextFrame{}; });
    }

    Scheduler* scheduler = nullptr;
    QStringList trace;
};

TEST_F(Actions, DelaysAreWaitedOnlyWhileAMatchAnimates) {
    scheduler->QueueAction(Make("no match", 2));
    test::FakeMatch locMatch;
    locMatch.animate = false;
    scheduler->QueueAction(Make("still", 2));
    locMatch.animate = true;
    Feed("~sleep|2|hasNextBeenCalled:True");
    scheduler->QueueAction(Make("slow", 1));
    scheduler->QueueAction(Make("last"));
    Wait(1.9);
    EXPECT_THAT(trace, ElementsAre("no match", "still"));
    Wait(1);
    EXPECT_THAT(trace, ElementsAre("no match", "still", "slow"));
    Wait(0.2);
    EXPECT_EQ(trace.last(), "last");
    EXPECT_THAT(TakeLog(), Not(Contains(ResultOf([](const QString& parText) { return parText.left(4); }, "Next"))));
}

TEST_F(Actions, ALongRunIsAppliedInOneFrameWithoutNesting) {
    HoldTurnForAFrame();
    for (int locCount = 0; locCount < 100'000; ++locCount)
        scheduler->QueueAction(Make({}));
    Frames(1);
    EXPECT_EQ(trace.size(), 100'000);
}

TEST_F(Actions, AFailureDoesNotBlockTheQueue) {
    HoldTurnForAFrame();
    Feed({"~sleep|soon", "~sleep", "$nonsense", "$pong"});
    scheduler->QueueAction(Make("after"));
    Frames(2);
    EXPECT_THAT(trace, ElementsAre("after"));
    EXPECT_THAT(TakeLog(), IsSupersetOf({"\"soon\" is no int", "Kestrom::Sleep lacks its parameter 1",
                                         "Next will be automatically called cause you did not call it : Kestrom::Sleep",
                                         "Command $nonsense does not exist !"}));
}

TEST_F(Actions, HeldActionsAreReleasedByPriorityAndNeverLost) {
    std::shared_ptr<Held> locUnready;
    for (const auto& [locName, locPriority] :
         {std::pair{"coin", 100}, {"opponent", 0}, {"lobby", -90}, {"card", 100}, {"unready", 5}}) {
        locUnready = Make<Held>(locName);
        locUnready->priority = locPriority;
        scheduler->StartRoutine(locUnready->Run());
    }
    locUnready->canBeRun = false;
    scheduler->StartRoutine(scheduler->EmptyWaitingSignInActionsInScheduler());
    EXPECT_THAT(trace, IsEmpty());

    AuthenticationManager::CompleteSignIn();
    scheduler->StartRoutine(scheduler->EmptyWaitingSignInActionsInScheduler());
    scheduler->StartRoutine(scheduler->EmptyWaitingActionsInScheduler());
    EXPECT_THAT(trace, ElementsAre("lobby", "opponent", "coin", "card"));
    EXPECT_TRUE(scheduler->HasWaitingSignInAction<Held>());
    EXPECT_FALSE(scheduler->HasWaitingSignInAction<Hit>());

    locUnready->canBeRun = true;
    scheduler->StartRoutine(scheduler->EmptyWaitingActionsInScheduler());
    EXPECT_EQ(trace.last(), "unready");
    EXPECT_FALSE(scheduler->HasWaitingSignInAction<Held>());
}

TEST_F(Actions, TimingRulesOfTargetedEffects) {
    test::FakeMatch locMatch;
    QObject locA, locB, locC;
    const struct {
        const char* what;
        QObject *firstSource, *secondSource, *secondTarget;
        bool isSameClass, canPlaySimultaneously;
        bool doesFirstSkipDelay, doesSecondTravel;
    } locCases[] = {
        {"another target", &locA, &locA, &locC, true, true, true, true},
        {"the same pair", &locA, &locA, &locB, false, true, false, false},
        {"another source", &locA, &locC, &locB, true, true, false, true},
        {"another class", &locA, &locA, &locC, false, true, false, true},
        {"an exempt class", &locA, &locA, &locC, true, false, false, true},
        {"the match as source", &locMatch, &locMatch, &locC, true, true, false, true},
        {"no source", nullptr, nullptr, &locC, true, true, false, true},
    };
    for (const auto& locCase : locCases) {
        const auto locFirst = Make<Hit>("first", 1);
        const std::shared_ptr<Hit> locSecond = locCase.isSameClass ? Make<Hit>("second") : Make<Heal>("second");
        locFirst->source = locCase.firstSource;
        locFirst->target = &locB;
        locFirst->canPlaySimultaneously = locCase.canPlaySimultaneously;
        locSecond->source = locCase.secondSource;
        locSecond->target = locCase.secondTarget;
        HoldTurnForAFrame();
        scheduler->QueueAction(locFirst);
        scheduler->QueueAction(locSecond);
        Frames(1);
        EXPECT_EQ(trace.last() == "second", locCase.doesFirstSkipDelay) << locCase.what;
        Until([&] { return !scheduler->RunningAction(); });
        EXPECT_EQ(locSecond->doesTriggerSourceToTargetFx, locCase.doesSecondTravel) << locCase.what;
    }
}

TEST_F(Actions, ATerminableEndsOnce) {
    struct Change : Step, Terminable {
        Routine Terminate() override { co_return trace->append(name); }
    };
    scheduler->AddTeminableAction(1, Make<Change>("first"));
    scheduler->AddTeminableAction(1, Make<Change>("double"));
    scheduler->AddTeminableAction(2, Make<Change>("forgotten"));
    scheduler->TerminateAction(1);
    scheduler->TerminateAction(1);
    scheduler->ClearTerminableActions();
    scheduler->TerminateAction(2);
    EXPECT_THAT(trace, ElementsAre("first"));
    EXPECT_THAT(TakeLog(), Contains("Terminable 1 is already in terminable table"));
}

TEST_F(Actions, WhatExceedsAFramesBudgetWaitsForTheNext) {
    struct Slow : ServerAction {
        Routine ConcreteRun() override { co_return QThread::msleep(20); }
    };
    auto& locQueue = ApplicationManager::serverActionManager->serverActions;
    // A clock advanced by hand gives each frame the time that its work takes, so that a run does not depend on the
    // machine's speed.
    locQueue = {MakeAction<Slow>(), MakeAction<Slow>(), MakeAction<Slow>()};
    Frames(1);
    EXPECT_TRUE(locQueue.empty());

    locQueue = {MakeAction<Slow>(), MakeAction<Slow>(), MakeAction<Slow>()};
    engine::FrameLoop& locLoop = engine::FrameLoop::Get();
    locLoop.Run();
    for (const qint64 locFrame = locLoop.FrameCount(); locLoop.FrameCount() == locFrame;)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    EXPECT_EQ(locQueue.size(), 2u);
}

TEST_F(Actions, NamedPartsFillFields) {
    const auto locWelcome =
        MakeAction<Welcome>({"$welcome", "nonce:oops", "source:12:30", "Source:x", "objectName:x", "instanceMode:2"});
    EXPECT_EQ(locWelcome->nonce, 0);
    EXPECT_EQ(locWelcome->source, "");
    EXPECT_EQ(locWelcome->objectName(), "");
    EXPECT_EQ(locWelcome->instanceMode, InstanceMode::prod);
    EXPECT_EQ(TakeLog().filter("Name : nonce; Value : ***").size(), engine::IS_DEBUG_BUILD ? 1 : 0);

    EXPECT_TRUE(MakeAction<Sleep>({"forceAutoRun:TRUE"})->forceAutoRun);
    EXPECT_FALSE(MakeAction<Sleep>({"forceAutoRun:1"})->forceAutoRun);
    TakeLog();
}

TEST(Messages, TheTableKnowsEveryNameWithItsKind) {
    MessageTable locTable;
    EXPECT_EQ(locTable.Names().size(), 251);
    EXPECT_THROW(locTable.Add<Welcome>("$Welcome"), engine::Failure);
    EXPECT_THROW(locTable.Add<Sleep>("$welcome"), engine::Failure);
    EXPECT_THROW(locTable.Add<Held>("$victory"), engine::Failure);
    EXPECT_THROW(locTable.Add<Sleep>("$pong"), engine::Failure);
    EXPECT_FALSE(locTable.Make({"$coinReward"}));
    locTable.Add<Held>("$coinReward");
    EXPECT_TRUE(locTable.Make({"$coinReward"}));
}

TEST(Messages, EveryNameHasItsClassOnceEveryModuleIsRegistered) {
    MessageTable locTable;
    RegisterMessages(locTable);
    // A class is named after its message: "~newTurn" is a NewTurn, unless the protocol names it otherwise.
    const QHash<QString, QString> locOtherNames{{"~charge", "HasCharge"},
                                                {"~hd", "DisableHoverGameEntity"},
                                                {"~he", "EnableHoverGameEntity"},
                                                {"$a", "KeepAlive"},
                                                {"$add", "DataRoomAdd"},
                                                {"$clearRoom", "ClearDataRoom"},
                                                {"$remove", "DataRoomRemove"},
                                                {"$set", "DataSet"},
                                                {"$sset", "DataSSet"},
                                                {"#GoldGain", "GainGold"},
                                                {"#Transform", "TransformCard"}};
    QStringList locMissing;
    QStringList locMisnamed;
    for (const QString& locName : locTable.Names()) {
        const auto locAction = locTable.Make({locName});
        if (!locAction) {
            locMissing.append(locName);
            continue;
        }
        const QString locClass = QString(locAction->metaObject()->className()).section("::", -1);
        const QString locExpected = locOtherNames.value(locName, locName.mid(1, 1).toUpper() + locName.mid(2));
        if (locClass != locExpected && locClass != "Todo" && locClass != "Ignore")
            locMisnamed.append(locName + " " + locClass);
    }
    EXPECT_THAT(locMissing, testing::IsEmpty());
    EXPECT_THAT(locMisnamed, testing::IsEmpty());
    for (const char* locName : {"RewardCompleted", "BlueprintReward"})
        EXPECT_TRUE(locTable.HasClass(locName)) << locName;
}

TEST(Messages, OnlyTheClientMakesItsOwnActions) {
    MessageTable locTable;
    struct Local : Noting<DelayedSchedulableServerAction> {
        bool CanBeRun() const override { return true; }
    };
    locTable.Add<Local>("RewardCompleted");
    EXPECT_FALSE(locTable.Names().contains("RewardCompleted"));
    EXPECT_FALSE(locTable.Make({"RewardCompleted", "isPractice:True"}));
    EXPECT_TRUE(locTable.MakeLocal({"RewardCompleted", "isPractice:True"}));
    locTable.Add<Held>("$coinReward");
    EXPECT_FALSE(locTable.MakeLocal({"$coinReward"}));
}

} // namespace
