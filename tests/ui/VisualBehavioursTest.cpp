/*
 * Checks visual effects on a running client: particle bursts that obey the quality level, a burst
 * that restarts, a node that leans with its speed, a two-step reveal and the frame time line.
 * Every test brings the game up first, and all but the last then build their items from QML text.
 * Time moves on through Wait, in seconds, or Frames, and the state is read afterwards. The
 * preferences and the configuration are written before the game starts where a test depends on
 * their initial value.
 */
#include "ui/visual/VisualBehaviours.h"
#include "engine/picture/Sprite.h"
#include "engine/scene/Objects.h"
#include "engine/time/FrameLoop.h"
#include "support/ClientTest.h"
#include "ui/options/OptionsLayout.h"
#include "ui/visual/DisplayFramePerSec.h"
#include "ui/visual/ParticleSystem.h"

using namespace Kestrom;
using testing::MatchesRegex;

namespace {

struct VisualBehaviours : test::ClientTest {
    // The root element of parQml must be a ParticleSystem, because the result of the cast is
    // dereferenced at once.
    ParticleSystem& Particles(const QString& parQml) { return *qobject_cast<ParticleSystem*>(Create(parQml)); }

    // The search goes down through all descendants, and isVisible also takes hidden parents into
    // account, so copies under a hidden system count as not shown.
    static int ShownCopies(const ParticleSystem& parSystem) {
        int locShown = 0;
        for (const engine::Sprite* locCopy : parSystem.findChildren<engine::Sprite*>())
            locShown += locCopy->isVisible();
        return locShown;
    }

    // The level is stored before the signal goes out, so a listener that reads the preference
    // while handling it already finds the new value.
    void SetQuality(int parLevel) {
        preferences->SetInt(OptionsLayout::GRAPHIC_QUALITY_SETTING_PREFERENCE_ID, parLevel);
        emit OptionsLayout::Events().onQualityChanged(parLevel);
    }
};

TEST_F(VisualBehaviours, ParticlesFollowTheQualityLevel) {
    preferences->SetInt(OptionsLayout::GRAPHIC_QUALITY_SETTING_PREFERENCE_ID, OptionsLayout::GRAPHIC_LEVEL_LOWEST);
    Launch();
    // %1 takes properties of the burst itself and %2 those of its quality controller, so the three
    // systems differ only in loops and forceOnInLow.
    const QString locBurst =
        "SpriteBurst { picture: 'fx/spark'; count: 4; seconds: 0.5; %1 ParticleSystemQualityController { %2 } }";
    ParticleSystem& locLooping = Particles(locBurst.arg("loops: true;", ""));
    ParticleSystem& locForced = Particles(locBurst.arg("loops: true;", "forceOnInLow: true"));
    ParticleSystem& locOnce = Particles(locBurst.arg("", ""));
    // A loop places its copies with the steps of the ambient clock.
    Wait(0.2);
    EXPECT_FALSE(locLooping.IsPlaying());
    EXPECT_EQ(ShownCopies(locLooping), 0);
    EXPECT_TRUE(locForced.IsPlaying());
    EXPECT_GT(ShownCopies(locForced), 0);
    EXPECT_FALSE(locOnce.IsPlaying());

    SetQuality(OptionsLayout::GRAPHIC_LEVEL_HIGHEST);
    Wait(0.2);
    EXPECT_TRUE(locLooping.IsPlaying());
    EXPECT_GT(ShownCopies(locLooping), 0);
    EXPECT_FALSE(locOnce.IsPlaying()) << "A burst that has stopped is not started again";
    // Shown again, it plays as it would have from the start.
    engine::SetActive(&locOnce, false);
    engine::SetActive(&locOnce, true);
    EXPECT_TRUE(locOnce.IsPlaying());

    SetQuality(OptionsLayout::GRAPHIC_LEVEL_LOWEST);
    // One frame is enough here, so the copies must go at once and not live out their 0.5 seconds.
    Frames(1);
    EXPECT_EQ(ShownCopies(locLooping), 0) << "The particles that were out vanish";
    EXPECT_TRUE(locForced.IsPlaying());
}

TEST_F(VisualBehaviours, ABurstWithARestartKeepsComingBack) {
    Launch();
    const QString locBurst = "SpriteBurst { id: burst; picture: 'fx/spark'; count: 3; seconds: 0.3; %1 }";
    ParticleSystem& locRestarted = Particles(locBurst.arg("RandomParticleScript { particle: burst }"));
    ParticleSystem& locOnce = Particles(locBurst.arg(""));
    // Two seconds are several times the 0.3 seconds of a burst, so the plain one has ended and
    // only a restart can explain one that still plays.
    Wait(2);
    EXPECT_FALSE(locOnce.IsPlaying());
    EXPECT_TRUE(locRestarted.IsPlaying());
    Wait(0.1);
    EXPECT_GT(ShownCopies(locRestarted), 0);
}

TEST_F(VisualBehaviours, AMovingNodeLeansAndSettlesUpright) {
    Launch();
    auto* locCard =
        qobject_cast<engine::WorldNode*>(Create("WorldNode { localEulerAngles: '45,30,0'; RotationBySpeedScript {} }"));
    // At rest it stays upright, frame after frame.
    for (int locFrame = 0; locFrame < 6; ++locFrame) {
        Frames(1);
        // QVector3D compares exactly, so even a tiny drift in any angle fails, and x and y must
        // keep the values given in the QML.
        EXPECT_EQ(locCard->LocalEulerAngles(), QVector3D(45, 30, 0)) << locFrame;
    }
    // A fast move to the right leans it all the way, a full turn and more.
    for (int locFrame = 0; locFrame < 3; ++locFrame) {
        locCard->SetPosition(locCard->Position() + QVector3D(500, 0, 0));
        Frames(1);
    }
    // The angle is kept as it is and not wrapped into one turn: -400 would otherwise read as -40.
    EXPECT_NEAR(locCard->LocalEulerAngles().z(), -400, 0.01);
    Wait(3);
    EXPECT_EQ(locCard->LocalEulerAngles(), QVector3D(45, 30, 0));
}

TEST_F(VisualBehaviours, ATwoStepRevealShowsTheNextStepThenDropsTheFirst) {
    Launch();
    QQuickItem* locReveal = Create(R"(Item {
        visible: false
        Item { id: first; visible: false }
        Item { id: next }
        StepTransitionsGeneric { firstStep: first; nextStep: next; waitingTime: 0.5; deactiveFirstStep: 1 }
    })");
    // The pair is (first, next), taken by order of declaration, so the two steps must remain the
    // first two child items of the reveal.
    const auto locSteps = [&] {
        return std::pair(engine::IsActiveSelf(locReveal->childItems()[0]),
                         engine::IsActiveSelf(locReveal->childItems()[1]));
    };
    // The second round starts from what the first left, with the first step off and the next on,
    // so it proves that showing the reveal again resets both.
    for (int locShowing = 0; locShowing < 2; ++locShowing) {
        engine::SetActive(locReveal, true);
        Frames(1);
        EXPECT_EQ(locSteps(), std::pair(true, false));
        // 0.6 seconds pass the waitingTime of 0.5, yet both steps are still on: the first is
        // dropped only later, within the following second.
        Wait(0.6);
        EXPECT_EQ(locSteps(), std::pair(true, true));
        Wait(1);
        EXPECT_EQ(locSteps(), std::pair(false, true));
        engine::SetActive(locReveal, false);
    }
}

TEST_F(VisualBehaviours, TheFrameTimeLineIsShownInTheDebugModeOnly) {
    // The debug run has to come last, because the checks after the loop need the line that it
    // shows.
    for (const bool locIsDebug : {false, true}) {
        configuration.Set("isInDebugMode", locIsDebug ? "true" : "false");
        StartGame();
        Wait(2);
        EXPECT_EQ(IsShown("DisplayFramePerSec"), locIsDebug);
    }
    const DisplayFramePerSec& locLine = Find<DisplayFramePerSec>();
    const double locFrameTime = engine::FrameLoop::Get().DeltaTime();
    EXPECT_NEAR(locLine.deltaTime, locFrameTime, locFrameTime * 0.01);
    // The whole text must match, for example "16.7 ms (60 fps)", with one decimal for the time and
    // none for the rate.
    EXPECT_THAT(locLine.textRead().toStdString(), MatchesRegex("[0-9]+\\.[0-9] ms \\([0-9]+ fps\\)"));
    Shot("frame-time");
}

} // namespace
