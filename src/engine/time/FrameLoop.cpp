#include "engine/time/FrameLoop.h"

#include <QCoreApplication>
#include <QScopedValueRollback>

namespace engine {
namespace {
constexpr double LONGEST_STEP = 1.0 / 3;
// While hurried the screen still moves ten times a second, so that a long wait does not look frozen.
constexpr double HURRIED_DRAW_STEP = 0.1;
} // namespace

FrameLoop::FrameLoop() {
    install();
    frameWatch.start();
    // When only pauses are running Qt leaves its driver for a real timer. An endless animation prevents that.
    keepAlive.setStartValue(0);
    keepAlive.setEndValue(0);
    keepAlive.setLoopCount(-1);
    keepAlive.start();
    QCoreApplication::sendPostedEvents();
}

FrameLoop::~FrameLoop() {
    keepAlive.stop();
    QCoreApplication::sendPostedEvents();
    uninstall();
}

void FrameLoop::SetTargetFrameRate(int parFramesPerSecond) {
    targetFrameRate = parFramesPerSecond > 0 ? parFramesPerSecond : DEFAULT_FRAME_RATE;
}

void FrameLoop::Run() {
    runWatch.start();
    runStartTime = nextFrameTime = realTime;
    timer.start(0, Qt::PreciseTimer, this);
}

double FrameLoop::RunClock() const {
    return runStartTime + runWatch.nsecsElapsed() * 1e-9;
}

double FrameLoop::DrawStep() const {
    return hurries > 0 ? std::max(1.0 / targetFrameRate, HURRIED_DRAW_STEP) : 1.0 / targetFrameRate;
}

void FrameLoop::timerEvent(QTimerEvent*) {
    // Unhurried frames come when due. Half a millisecond early still counts: the timer rounds to milliseconds.
    const bool locIsDue = hurries == 0 || RunClock() >= nextFrameTime - 0.0005;
    isDrawDue = locIsDue;
    isResting = false;
    Advance(RunClock() - realTime);
    isDrawDue = true;
    // Frames are due on a fixed grid, so rounding to milliseconds does not lower the rate. A frame that rests skips
    // the frames of the grid before the one in which the next ambient step is due.
    if (locIsDue) {
        const int locFramesToStep = qRound((ambientTime + 1.0 / AMBIENT_STEPS_PER_SECOND - now) * targetFrameRate);
        const int locSkipped = isResting && hurries == 0 ? std::max(locFramesToStep - 1, 0) : 0;
        nextFrameTime = std::max(nextFrameTime + DrawStep() * (1 + locSkipped), RunClock());
    }
    const int locWait = hurries > 0 ? 0 : std::max(0, qRound((nextFrameTime - RunClock()) * 1000));
    timer.start(locWait, Qt::PreciseTimer, this);
}

void FrameLoop::Wake() {
    if (!std::exchange(isResting, false) || !timer.isActive() || isInFrame)
        return;
    nextFrameTime = std::min(nextFrameTime, RunClock());
    timer.start(0, Qt::PreciseTimer, this);
}

void FrameLoop::Advance(double parSeconds) {
    // A platform service may spin an event loop of its own in the middle of a frame.
    if (isInFrame)
        return;
    const QScopedValueRollback locInFrame(isInFrame, true);
    frameWatch.restart();
    ++frameCount;
    realTime += parSeconds;
    deltaTime = std::min(parSeconds, LONGEST_STEP);
    now += deltaTime;
    // A step is counted from the frame that began the last one, not on a grid of game time: frames that come a
    // little early or late then still give every step as many frames, where a grid that they straddle would give
    // steps of one frame more and one less by turns. Half a frame early is due.
    isAmbientStep = now - ambientTime >= 1.0 / AMBIENT_STEPS_PER_SECOND - 0.5 / targetFrameRate;
    if (isAmbientStep) {
        ambientTime = now;
        emit onAmbientStep();
    }
    advance();
    emit onFrame();
    isDrawDue = true;
}

// Qt expects elapsed() to count from the moment it last started the driver.
void FrameLoop::start() {
    animationsStartTime = now;
    QAnimationDriver::start();
}

qint64 FrameLoop::elapsed() const {
    return qRound64((now - animationsStartTime) * 1000);
}

OutsideWait::OutsideWait() {
    ++FrameLoop::Get().outsideWaits;
}

OutsideWait::~OutsideWait() {
    if (FrameLoop::Exists())
        --FrameLoop::Get().outsideWaits;
}

Hurry::Hurry() {
    FrameLoop& locLoop = FrameLoop::Get();
    // The frame already planned comes at once, and the next one drawn a while later.
    if (locLoop.hurries++ == 0 && locLoop.timer.isActive()) {
        // Nor is the frame that starts the work drawn: what it changed shows with the work's first drawn frame.
        if (locLoop.isInFrame)
            locLoop.isDrawDue = false;
        locLoop.nextFrameTime = std::max(locLoop.nextFrameTime, locLoop.RunClock() + locLoop.DrawStep());
        locLoop.timer.start(0, Qt::PreciseTimer, &locLoop);
    }
}

Hurry::~Hurry() {
    if (!FrameLoop::Exists())
        return;
    FrameLoop& locLoop = FrameLoop::Get();
    // What the hurry held back is drawn at once.
    if (--locLoop.hurries == 0 && locLoop.timer.isActive())
        locLoop.nextFrameTime = std::min(locLoop.nextFrameTime, locLoop.RunClock());
}

} // namespace engine
