#pragma once

#include "app/ApplicationManager.h"
#include "drive/Targets.h"
#include "engine/scene/OnDemand.h"
#include "engine/scene/Stage.h"
#include "link/actions/SchedulableServerAction.h"
#include "link/actions/Scheduler.h"
#include "support/JourneyTest.h"

#include <gtest/gtest.h>

namespace sound {

/// Writes down that the scheduler reached it.
struct Probe : Kestrom::SchedulableServerAction {
    engine::Routine ConcreteRun() override {
        *hasRun = true;
        co_await Next();
    }
    /// Shared, since a scheduler may outlive the wait for it.
    std::shared_ptr<bool> hasRun = std::make_shared<bool>(false);
};

/// What a player presses to go on, where the scheduler waits for an answer. The account prompt stands above a
/// reward, and is put off for later; a new level's reward is taken, its coins or the first card offered.
constexpr std::array ANSWERS{"PromptPanelLayout.okButton",
                             "GuiGamePrompt.gotItButton",
                             "HintsLayout.blockingHintSpeechPanel",
                             "AskAccountInfoPrompt.laterButton",
                             "ContainmentModeSignUpPrompt.backButton",
                             "RewardLayout.nextButton",
                             "levelUpCoins",
                             "draftCard0"};

/// Shown, and what a click at its centre reaches.
inline bool IsReachable(QQuickItem* parItem) {
    if (!drive::IsShown(parItem))
        return false;
    const QQuickItem* locHit = engine::Stage::Get().PressTargetAt(drive::AimAt(parItem));
    return locHit && (locHit == parItem || parItem->isAncestorOf(locHit));
}

/// The item that each target names, as `drive::FindTarget` reads a `Class.field` or an object's name, found in one
/// walk of the stage for all of them: looked for one by one, the dozen things that a player may press each cost two
/// walks of every item, which made up most of a replay's time. Of two panels of a class, one over the other, the one
/// that a click reaches is meant. Held weakly, since a click may take some away.
inline QHash<QString, QPointer<QQuickItem>> FindItems(const QStringList& parTargets) {
    QHash<QString, QList<QObject*>> locOfClass;
    QHash<QString, QList<QObject*>> locNamed;
    for (const QString& locTarget : parTargets) {
        locOfClass[locTarget.section('.', 0, 0)];
        locNamed[locTarget];
    }
    engine::VisitTree(engine::Stage::Get().Canvas(), false, [&](QObject* parObject) {
        for (const QMetaObject* locClass = parObject->metaObject(); locClass; locClass = locClass->superClass())
            if (const auto locFound = locOfClass.find(drive::PlainClassName(*locClass)); locFound != locOfClass.end())
                locFound->append(parObject);
        if (const auto locFound = locNamed.find(parObject->objectName()); locFound != locNamed.end())
            locFound->append(parObject);
    });
    const auto locShownFirst = [](QList<QObject*> parObjects) {
        std::ranges::stable_partition(parObjects,
                                      [](QObject* parObject) { return drive::IsShown(drive::ItemOf(parObject)); });
        return parObjects;
    };
    QHash<QString, QPointer<QQuickItem>> locItems;
    for (const QString& locTarget : parTargets) {
        QList<QQuickItem*> locFits;
        for (QObject* locObject : locShownFirst(locOfClass.value(locTarget.section('.', 0, 0)))) {
            for (const QString& locField : locTarget.split('.').mid(1)) {
                locObject = locObject ? locObject->property(locField.toUtf8()).value<QObject*>() : nullptr;
                if (const auto* locPlace = qobject_cast<engine::OnDemand*>(locObject))
                    locObject = locPlace->Made();
            }
            // Only items are pressed.
            if (QQuickItem* locItem = drive::ItemOf(locObject); locItem && locItem->isVisible())
                locFits.append(locItem);
        }
        const auto locReached = std::ranges::find_if(locFits, IsReachable);
        if (locReached != locFits.end())
            locItems.insert(locTarget, *locReached);
        else if (!locFits.isEmpty())
            locItems.insert(locTarget, locFits.first());
        else
            locItems.insert(locTarget, drive::ItemOf(locShownFirst(locNamed.value(locTarget)).value(0)));
    }
    return locItems;
}

inline QStringList AnswerNames() {
    return {ANSWERS.begin(), ANSWERS.end()};
}

/// What a player sees of each answer: shown or what hides it, and what a click on it reaches.
inline QString DescribeAnswers() {
    QStringList locSeen;
    for (const char* locAnswer : ANSWERS) {
        QQuickItem* locItem = drive::ItemOf(drive::FindTarget(locAnswer));
        if (locItem && !drive::IsShown(locItem) && locItem->isEnabled()) {
            QQuickItem* locHidden = locItem;
            while (locHidden->parentItem() && !locHidden->parentItem()->isVisible())
                locHidden = locHidden->parentItem();
            if (locHidden != locItem)
                locSeen.append(
                    QString("%1 is hidden by %2").arg(locAnswer, drive::PlainClassName(*locHidden->metaObject())));
        }
        if (!drive::IsShown(locItem))
            continue;
        QStringList locReached;
        for (const QQuickItem* locHit = engine::Stage::Get().PressTargetAt(drive::AimAt(locItem));
             locHit && locReached.size() < 4; locHit = locHit->parentItem())
            locReached.append(drive::PlainClassName(*locHit->metaObject()));
        locSeen.append(QString("%1 is shown, a click on it reaches %2")
                           .arg(locAnswer, locReached.isEmpty() ? "nothing" : locReached.join(" in ")));
    }
    return locSeen.isEmpty() ? "no answer shown" : locSeen.join("; ");
}

/// The signed-in client on the stand-in, as `ExpectSchedulerRuns` drives it.
class ScreensUnderDamage : public test::JourneyTest {
public:
    /// Until there is a scheduler and a receiver of lines again, after a sign-out or a restart.
    void UntilReady() {
        Until(
            [] { return Kestrom::ApplicationManager::scheduler && Kestrom::ApplicationManager::serverActionManager; });
    }
    using ClientTest::driver;
    using ClientTest::IsShown;
};

/// After a batch of damaged lines: the client still stands, and its scheduler runs what comes next. Prompts, the
/// match's pictures and rewards keep the scheduler until the player answers them, so they are answered as a player
/// would.
template <class Test>
void ExpectSchedulerRuns(Test& parTest, const QString& parWhere) {
    const auto locHasRun = std::make_shared<bool>(false);
    QPointer<Kestrom::Scheduler> locScheduler;
    const auto locRunning = [] {
        return Kestrom::ApplicationManager::scheduler ? Kestrom::ApplicationManager::scheduler->RunningAction()
                                                      : nullptr;
    };
    // Each answer lets the next held action run, and a long batch may hold dozens that wait for one: only tries in
    // which the running action stays the same count towards standing still.
    for (int locTry = 0, locStill = 0; locStill < 60 && locTry < 5000 && !*locHasRun; ++locTry) {
        const Kestrom::SchedulableServerAction* const locBefore = locRunning();
        // A line that signs out makes a new scheduler, and the old one drops what it held.
        if (locScheduler != Kestrom::ApplicationManager::scheduler || !locScheduler) {
            parTest.UntilReady();
            locScheduler = Kestrom::ApplicationManager::scheduler;
            auto locProbe = Kestrom::MakeAction<Probe>({"probe"});
            locProbe->hasRun = locHasRun;
            locScheduler->QueueAction(locProbe);
        }
        // Most held actions end by themselves within a second: the answers, a walk of the whole stage each, are
        // looked for only while the running action waits.
        const auto locHasMoved = [&] { return *locHasRun || locRunning() != locBefore; };
        if (!parTest.driver->WaitFor(locHasMoved, 1)) {
            const QHash<QString, QPointer<QQuickItem>> locItems = FindItems(AnswerNames());
            for (const char* locAnswer : ANSWERS)
                if (drive::IsShown(locItems.value(locAnswer)))
                    parTest.driver->Execute(QString("click ") + locAnswer);
            parTest.driver->WaitFor(locHasMoved, 5);
        }
        locStill = locRunning() == locBefore ? locStill + 1 : 0;
    }
    if (!*locHasRun)
        ADD_FAILURE()
            << "The scheduler stands still " << parWhere.toStdString() << " with "
            << (Kestrom::ApplicationManager::scheduler && Kestrom::ApplicationManager::scheduler->RunningAction()
                    ? Kestrom::ApplicationManager::scheduler->RunningAction()->parameters.join('|').toStdString()
                    : std::string("nothing running"))
            << " (" << DescribeAnswers().toStdString() << ")";
}

} // namespace sound
