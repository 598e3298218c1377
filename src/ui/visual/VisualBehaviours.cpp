#include "ui/visual/VisualBehaviours.h"

#include "core/net/CurrentMatch.h"
#include "engine/time/FrameLoop.h"
#include "engine/time/Random.h"
#include "engine/world/World.h"

namespace Kestrom {

void RotateGeneric::OnFrame() {
    const double locTurn = rotationSpeed * engine::FrameLoop::Get().DeltaTime();
    if (auto* locNode = qobject_cast<engine::WorldNode*>(Item()))
        locNode->SetLocalRotation(locNode->LocalRotation() * QQuaternion::fromAxisAndAngle(0, 0, 1, float(locTurn)));
    else
        Item()->setRotation(std::fmod(Item()->rotation() - locTurn, 360));
}

void RotationBySpeedScript::OnFirstFrame() {
    oldPos = engine::Require(qobject_cast<engine::WorldNode*>(Item()), "world node to tilt").Position();
}

void RotationBySpeedScript::OnFrame() {
    constexpr double DECAY = 0.75;
    constexpr double DEGREES_AT_FULL_SPEED = 400;
    auto* locNode = qobject_cast<engine::WorldNode*>(Item());
    if (!locNode)
        return;
    const double locSideways = locNode->Position().x() - oldPos.x();
    const double locDrag = currentSpeed < 0 ? -DECAY : DECAY;
    currentSpeed = std::clamp(currentSpeed - (locDrag + locSideways) * engine::FrameLoop::Get().DeltaTime(), -1.0, 1.0);
    locNode->SetLocalEulerAngles({45, locNode->LocalRotation().y(), float(currentSpeed * DEGREES_AT_FULL_SPEED)});
    oldPos = locNode->Position();
}

void RandomAlphaFlicker::OnFrame() {
    for (const FlickerValue* locFlicker : flickerList)
        if (locFlicker->sprite)
            locFlicker->sprite->setOpacity(engine::random::Real(locFlicker->minValue, locFlicker->maxValue));
}

void RandomParticleScript::OnFrame() {
    if (particle && !particle->property("running").toBool())
        particle->setProperty("running", true);
}

void SortingLayerScript::OnFrame() {
    for (engine::WorldNode* locTrail : trailRendererTab)
        locTrail->sortingOrder = layerOrder;
}

void UiCameraPositionner::OnFrame() {
    auto* locCamera = qobject_cast<engine::Camera*>(Item());
    const auto* locWorld = engine::GetComponentInParent<engine::World>(dynamic_cast<QQuickItem*>(CurrentMatch::Get()));
    if (!locCamera || !locWorld || !locWorld->camera)
        return;
    locCamera->SetPosition(locWorld->camera->Position());
    locCamera->SetRotation(locWorld->camera->Rotation());
    locCamera->orthographicSize = locWorld->camera->orthographicSize;
}

} // namespace Kestrom
