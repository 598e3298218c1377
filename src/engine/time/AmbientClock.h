#pragma once

#include "engine/time/FrameLoop.h"

#include <QQmlEngine>

namespace engine {

/// The frame loop's ambient time for scene files: a binding on `AmbientClock.time` moves a looping decoration in the
/// same few steps a second as every other, instead of on every frame as an animation does.
class AmbientClock : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(double time READ Time NOTIFY timeChanged)

public:
    AmbientClock() { connect(&FrameLoop::Get(), &FrameLoop::onAmbientStep, this, &AmbientClock::timeChanged); }

    double Time() const { return FrameLoop::Get().AmbientTime(); }

signals:
    void timeChanged();
};

} // namespace engine
