/*
 * Starts the sound or camera shake of simple effects and schedules their stop, which is timed
 * apart from the `duration` they return.
 */
#include "match_view/fx/SimpleFx.h"

namespace Kestrom {
namespace {

constexpr double CARD_CHANGE_SECONDS = 2.5;

} // namespace

double NamedFx::Play() {
    StopAfter(timeBeforeStop);
    // Either value above zero is enough to ask for a shake.
    if (shakeDuration > 0 || shakeIntensity > 0)
        ShakeCamera(shakeDuration, shakeIntensity, 40).SetDelay(shakeDelay);
    return duration;
}

double LifeSpanFx::Play() {
    StopAfter(lifespan);
    return duration;
}

double GainControlFx::Play() {
    PlaySound(gainControlSound);
    StopAfter(CARD_CHANGE_SECONDS);
    return duration;
}

double TransformFx::Play() {
    PlaySound(transformSound);
    StopAfter(CARD_CHANGE_SECONDS);
    return duration;
}

} // namespace Kestrom
