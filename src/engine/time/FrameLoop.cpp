#include "engine/time/FrameLoop.h"

#include <QCoreApplication>
#include <QScopedValueRollback>

namespace engine {
namespace {
constexpr double LONGEST_STEP = 1.0 / 3;
}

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

void FrameLoop::timerEvent(QTimerEvent*) {
    const auto locClock = [this] { return runStartTime + runWatch.nsecsElapsed() * 1e-9; };
    // Unhurried frames come when due. Half a millisecond early still counts: the timer rounds to milliseconds.
    const bool locIsDue = hurries == 0 || locClock() >= nextFrameTime - 0.0005;
    isDrawDue = locIsDue;
    Advance(locClock() - realTime);
    isDrawDue = true;
    // Frames are due on a fixed grid, so rounding to milliseconds does not lower the rate.
    if (locIsDue)
        nextFrameTime = std::max(nextFrameTime + 1.0 / targetFrameRate, locClock());
    const int locWait = hurries > 0 ? 0 : std::max(0, qRound((nextFrameTime - locClock()) * 1000));
    timer.start(locWait, Qt::PreciseTimer, this);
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
    advance();
    emit onFrame();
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
    // A frame already planned at the rate's pace comes at once instead.
    if (locLoop.hurries++ == 0 && locLoop.timer.isActive())
        locLoop.timer.start(0, Qt::PreciseTimer, &locLoop);
}

Hurry::~Hurry() {
    if (FrameLoop::Exists())
        --FrameLoop::Get().hurries;
}

} // namespace engine
