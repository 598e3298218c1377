#include "ui/visual/VisualBehaviours.h"

#include "engine/time/FrameLoop.h"
#include "engine/time/Random.h"

namespace Kestrom {

void RotateGeneric::OnFrame() {
    const double locTurn = rotationSpeed * engine::FrameLoop::Get().DeltaTime();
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

} // namespace Kestrom
