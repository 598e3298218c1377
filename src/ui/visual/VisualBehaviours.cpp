/*
 * Spins, flickers, replays, tilts and reveals items. Most of the behaviours act in OnFrame and are
 * independent of each other. The tilt carries its position and lean from one frame to the next,
 * while the reveal runs as a routine started on enabling.
 */
#include "ui/visual/VisualBehaviours.h"

#include "engine/time/FrameLoop.h"
#include "engine/time/Random.h"

#include <cmath>

namespace Kestrom {

void RotateGeneric::OnFrame() {
    const double locTurn = rotationSpeed * engine::FrameLoop::Get().DeltaTime();
    // Qt Quick turns an item clockwise as its rotation grows, so the other branch subtracts the
    // turn. There fmod keeps the angle within one turn: -350 less 20 becomes -10.
    if (auto* locNode = qobject_cast<engine::WorldNode*>(Item()))
        locNode->SetLocalRotation(locNode->LocalRotation() * QQuaternion::fromAxisAndAngle(0, 0, 1, float(locTurn)));
    else
        Item()->setRotation(std::fmod(Item()->rotation() - locTurn, 360));
}

void RandomAlphaFlicker::OnFrame() {
    for (const FlickerValue* locFlicker : flickerList)
        if (locFlicker->sprite)
            locFlicker->sprite->setOpacity(engine::random::Real(locFlicker->minValue, locFlicker->maxValue));
}

void RandomParticleScript::OnFrame() {
    if (particle && !particle->IsPlaying())
        particle->Play();
}

engine::WorldNode& RotationBySpeedScript::Node() const {
    return engine::Require(qobject_cast<engine::WorldNode*>(Item()), "world node to tilt");
}

void RotationBySpeedScript::OnFirstFrame() {
    // Without this the first distance would be measured from the origin.
    oldPos = Node().Position();
}

void RotationBySpeedScript::OnFrame() {
    engine::WorldNode& locNode = Node();
    const double locFrameTime = engine::FrameLoop::Get().DeltaTime();
    currentPos = locNode.Position();
    cardDistance = currentPos - oldPos;
    // The lean fades toward upright, and stops there rather than swinging past it from frame to frame.
    const double locSign = currentSpeed < 0 ? -1 : 1;
    // A full lean of 1 fades in about 1.33 seconds if nothing renews it.
    currentSpeed = locSign * std::max(std::abs(currentSpeed) - 0.75 * locFrameTime, 0.0);
    currentSpeed -= cardDistance.x() * locFrameTime;
    currentSpeed = std::clamp(currentSpeed, -1.0, 1.0);
    // A currentSpeed of 0.05 tilts by 20 degrees. The y angle is kept as it was.
    locNode.SetLocalEulerAngles({45, locNode.LocalEulerAngles().y(), float(currentSpeed * 400)});
    oldPos = currentPos;
}

void StepTransitionsGeneric::OnEnable() {
    StartRoutine(Reveal());
}

// With a waitingTime of 2 and a deactiveFirstStep of 1, the next step appears after 2 seconds and
// the first goes after 3.
engine::Routine StepTransitionsGeneric::Reveal() {
    engine::SetActive(firstStep, true);
    engine::SetActive(nextStep, false);
    co_await engine::Seconds{waitingTime};
    engine::SetActive(nextStep, true);
    co_await engine::Seconds{deactiveFirstStep};
    engine::SetActive(firstStep, false);
}

} // namespace Kestrom
