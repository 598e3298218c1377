#pragma once

#include "engine/Service.h"

#include <QAnimationDriver>
#include <QBasicTimer>
#include <QDateTime>
#include <QElapsedTimer>
#include <QVariantAnimation>

namespace engine {

/// The one clock. It also drives QML animations, so whoever advances it by hand sees exactly what a
/// player would see after that much time.
class FrameLoop : public QAnimationDriver, public Service<FrameLoop> {
    Q_OBJECT

public:
    FrameLoop();
    ~FrameLoop() override;

    /// Game time in seconds. Unlike real time it skips long stalls, so animations do not jump.
    double Now() const { return now; }
    double DeltaTime() const { return deltaTime; }
    double RealTime() const { return realTime; }
    /// Real time at this moment of the frame, for timing work inside it.
    double RealTimeNow() const { return realTime + SecondsSpentInFrame(); }
    qint64 TickCount() const { return qRound64(realTime * 1000); }
    QDateTime WallClock() const { return startDate.addMSecs(TickCount()); }
    qint64 FrameCount() const { return frameCount; }
    /// The time that really passed since this frame began.
    double SecondsSpentInFrame() const { return frameWatch.nsecsElapsed() * 1e-9; }
    /// A stopwatch for work budgets. A clock advanced by hand gives each frame the time that its work takes, so
    /// that a frame does the same work however fast the machine is: none has passed there.
    double WorkSecondsInFrame() const { return runWatch.isValid() ? SecondsSpentInFrame() : 0; }

    /// Game time in steps, by which slow endless decoration moves: all of it changes on the same few frames a
    /// second, and the frames between them have nothing to draw. It holds the time of the frame that began the step.
    double AmbientTime() const { return ambientTime; }
    /// True in a frame in which `AmbientTime` moved on.
    bool IsAmbientStep() const { return isAmbientStep; }

    int TargetFrameRate() const { return targetFrameRate; }
    /// Zero or less asks for the default.
    void SetTargetFrameRate(int parFramesPerSecond);

    /// From now on frames come by themselves, from Qt's event loop.
    void Run();
    /// Called in a frame that drew nothing and in which nothing moves: the frames that come by themselves skip to the
    /// next step of the ambient clock, when slow decoration may change, unless `Wake` brings one sooner.
    void RestUntilAmbientStep() { isResting = true; }
    /// For input, or lines from a server: the next frame comes at once if frames rest.
    void Wake();
    /// Runs one frame that lasts `parSeconds`.
    void Advance(double parSeconds);

    /// True while a frame runs.
    bool IsInFrame() const { return isInFrame; }
    /// True while an `OutsideWait` exists.
    bool IsWaitingOnOutside() const { return outsideWaits > 0; }
    /// False for a frame that comes early because of a `Hurry`: its changes are drawn with the next frame that is due.
    bool IsDrawDue() const { return isDrawDue; }

    /// Fast enough for decoration that drifts or breathes over seconds; a pixel or two a step at most. A divisor of
    /// the game's 30 frames a second, so that every step lasts as many frames.
    static constexpr int AMBIENT_STEPS_PER_SECOND = 10;

signals:
    /// In a frame in which `AmbientTime` moved on, before QML's animations and `onFrame`.
    void onAmbientStep();
    void onFrame();

private:
    friend class OutsideWait;
    friend class Hurry;
    static constexpr int DEFAULT_FRAME_RATE = 60;

    double RunClock() const;
    double DrawStep() const;
    qint64 elapsed() const override;
    void start() override;
    void timerEvent(QTimerEvent* parEvent) override;

    double now = 0;
    double ambientTime = 0;
    double deltaTime = 0;
    double realTime = 0;
    double animationsStartTime = 0;
    double nextFrameTime = 0;
    double runStartTime = 0;
    qint64 frameCount = 0;
    int targetFrameRate = DEFAULT_FRAME_RATE;
    int outsideWaits = 0;
    int hurries = 0;
    bool isInFrame = false;
    bool isDrawDue = true;
    bool isAmbientStep = false;
    bool isResting = false;
    QDateTime startDate = QDateTime::currentDateTimeUtc();
    QElapsedTimer frameWatch;
    QElapsedTimer runWatch;
    QBasicTimer timer;
    QVariantAnimation keepAlive;
};

/// Marks work that another thread or machine is doing for us, such as a connection being opened.
/// Whoever advances the clock by hand keeps to real time meanwhile, so that time limits stay fair.
class OutsideWait {
public:
    OutsideWait();
    ~OutsideWait();
    OutsideWait(const OutsideWait&) = delete;
    OutsideWait& operator=(const OutsideWait&) = delete;
};

/// Marks work that goes on over several frames with nothing to show until it ends, such as a scene being loaded:
/// while one exists, frames that run by themselves follow one another at once, and only those due at the frame
/// rate are drawn. A wait for the next frame then costs that frame's work, not a frame's time.
class Hurry {
public:
    Hurry();
    ~Hurry();
    Hurry(const Hurry&) = delete;
    Hurry& operator=(const Hurry&) = delete;
};

} // namespace engine
