#include "core/app/ApplicationManager.h"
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
/// nothing to click for long.
class RandomInput : public test::JourneyTest {
protected:
    /// The controls that a click at their centre would reach.
    static QList<Selectable*> Reachable() {
        QList<Selectable*> locFound;
        engine::Stage& locStage = engine::Stage::Get();
        const QRectF locScreen(QPointF(), locStage.Canvas()->size());
        for (Selectable* locControl : locStage.Canvas()->findChildren<Selectable*>()) {
            if (!drive::IsShown(locControl) || !locControl->interactable)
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
        if (parRandom.bounded(5) == 0) {
            driver->Execute("key " + KEYS[parRandom.bounded(int(KEYS.size()))]);
            return;
        }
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
        Wait(parRandom.bounded(10) / 10.0);
    }

    double idleSeconds = 0;
};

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
        ASSERT_LT(idleSeconds, 60) << "Nothing to click in " << State().toStdString();
    }
    EXPECT_GT(locStates.size(), 3) << QStringList(locStates.begin(), locStates.end()).join(", ").toStdString();
}

} // namespace
