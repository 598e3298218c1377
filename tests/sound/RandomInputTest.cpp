#include "app/ApplicationManager.h"
#include "engine/Engine.h"
#include "engine/scene/Stage.h"
#include "engine/time/FrameLoop.h"
#include "sound/Mutations.h"
#include "support/JourneyTest.h"
#include "ui/kit/Selectable.h"

#include <QRandomGenerator>

using namespace Kestrom;
using namespace testing;

namespace {

constexpr auto TARGET = "randomInputTarget";

/// Random clicks and keys over the signed-in client, against the stand-in, for a span of game time
/// (QUORIN_RANDOM_SECONDS, two minutes by default). Any logged error fails it, and so does a screen that offers
/// nothing to click for long. A veil (a click catcher over the whole screen) counts as something to click only as long
/// as clicking it closes it: one that stays after a click does nothing, and a screen with nothing else is a dead end.
class RandomInput : public test::JourneyTest {
protected:
    // The matches' deals too come from the seed.
    RandomInput() { server.settings.seed = sound::Seed(); }

    static constexpr double LONGEST_IDLE_SECONDS = 60;

    static bool IsVeil(const QObject* parControl) {
        for (const QMetaObject* locClass = parControl->metaObject(); locClass; locClass = locClass->superClass())
            if (drive::PlainClassName(*locClass) == "Veil")
                return true;
        return false;
    }

    /// The controls that a click at their centre would reach, but for the veils that did nothing when clicked.
    QList<Selectable*> Reachable() {
        deadVeils.removeIf([](const QPointer<Selectable>& parVeil) { return !parVeil || !drive::IsShown(parVeil); });
        QList<Selectable*> locFound;
        engine::Stage& locStage = engine::Stage::Get();
        const QRectF locScreen(QPointF(), locStage.Canvas()->size());
        for (Selectable* locControl : locStage.Canvas()->findChildren<Selectable*>()) {
            if (!drive::IsShown(locControl) || !locControl->interactable || deadVeils.contains(locControl))
                continue;
            const QPointF locAim = drive::AimAt(locControl);
            QQuickItem* locHit = locStage.PressTargetAt(locAim);
            if (locScreen.contains(locAim) && locHit && (locHit == locControl || locControl->isAncestorOf(locHit)))
                locFound.append(locControl);
        }
        return locFound;
    }

    /// Starts the client again when a click has quit it.
    void ComeBackIfGone() {
        if (!engine::Engine::Get().IsQuitting())
            return;
        OpenSignInScreen();
        // Whoever signed out on purpose has no token left, and goes on from the sign-in screen.
        if (IsShown("WelcomeLayout.tokenLoginButton"))
            Do("click WelcomeLayout.tokenLoginButton");
    }

    void Step(QRandomGenerator& parRandom) {
        static const QStringList KEYS{"Escape", "Return", "Tab", "Space", "Backspace", "Left", "Right", "a", "k", "7"};
        if (parRandom.bounded(5) == 0)
            driver->Execute("key " + KEYS[parRandom.bounded(int(KEYS.size()))]);
        else
            Click(parRandom);
    }

    /// Clicks one of the reachable controls, or waits half a second for one.
    void Click(QRandomGenerator& parRandom) {
        const QList<Selectable*> locControls = Reachable();
        if (locControls.isEmpty()) {
            idleSeconds += 0.5;
            Wait(0.5);
            return;
        }
        idleSeconds = 0;
        const QPointer<Selectable> locControl = locControls[parRandom.bounded(int(locControls.size()))];
        const QString locName = locControl->objectName();
        locControl->setObjectName(TARGET);
        const QJsonObject locAnswer = driver->Execute(QString("click ") + TARGET);
        if (locControl)
            locControl->setObjectName(locName);
        if (!locAnswer["ok"].toBool())
            Wait(0.2);
        if (locControl && IsVeil(locControl)) {
            // Long enough for its panel to fade out.
            Wait(0.5);
            if (locControl && drive::IsShown(locControl))
                deadVeils.append(locControl);
            return;
        }
        Wait(parRandom.bounded(10) / 10.0);
    }

    std::string DeadEnd() {
        return QString("Nothing to click%1 in %2")
            .arg(deadVeils.isEmpty() ? "" : " but a veil that does nothing")
            .arg(State())
            .toStdString();
    }

    double idleSeconds = 0;
    QList<QPointer<Selectable>> deadVeils;
};

// The check itself: a veil left alone on a screen is a dead end if a click on it does nothing, and a way out if it
// closes.
TEST_F(RandomInput, AVeilThatStaysAfterAClickIsADeadEndAndOneThatGoesIsAWayOut) {
    OpenSignInScreen();
    QRandomGenerator locRandom(sound::Seed());
    for (const bool locDoesClose : {true, false}) {
        SCOPED_TRACE(locDoesClose);
        const QPointer<QQuickItem> locVeil =
            Create(QString("Veil { z: 10000; %1 }").arg(locDoesClose ? "onOnClick: visible = false" : ""));
        idleSeconds = 0;
        const double locEnd = engine::FrameLoop::Get().Now() + LONGEST_IDLE_SECONDS + 10;
        while (engine::FrameLoop::Get().Now() < locEnd && locVeil->isVisible() && idleSeconds < LONGEST_IDLE_SECONDS)
            Click(locRandom);
        EXPECT_EQ(locVeil->isVisible(), !locDoesClose);
        EXPECT_EQ(idleSeconds >= LONGEST_IDLE_SECONDS, !locDoesClose) << DeadEnd();
        delete locVeil.data();
    }
}

TEST_F(RandomInput, ClicksAndKeysOverEveryScreenLeaveNoErrorAndNoDeadEnd) {
    const int locAsked = qEnvironmentVariableIntValue("QUORIN_RANDOM_SECONDS");
    const double locSpan = locAsked > 0 ? locAsked : 120;
    SignIn("Maren");
    QRandomGenerator locRandom(sound::Seed());
    const double locEnd = engine::FrameLoop::Get().Now() + locSpan;
    QSet<QString> locStates;
    while (engine::FrameLoop::Get().Now() < locEnd) {
        ComeBackIfGone();
        Step(locRandom);
        locStates.insert(State());
        ASSERT_LT(idleSeconds, LONGEST_IDLE_SECONDS) << DeadEnd();
    }
    EXPECT_GT(locStates.size(), 3) << QStringList(locStates.begin(), locStates.end()).join(", ").toStdString();
}

} // namespace
