#pragma once

#include "engine/scene/Behaviour.h"
#include "ui/visual/ParticleSystem.h"

// What follows the graphics quality that the options set.
namespace Kestrom {

/// Lets a scene file leave costly decoration out: `visible: Quality.isHigh`, and keep its backdrop still when the
/// player wants it so: `running: Quality.isBackgroundAnimated`.
class Quality : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    SHOWN(bool, isHigh);
    SHOWN(bool, isBackgroundAnimated);

public:
    Quality();
};

/// Keeps the particles of its item still at the lowest quality, unless they matter enough to stay.
class ParticleSystemQualityController : public engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT

    FIELD(bool, forceOnInLow);

protected:
    void OnCreate() override;

private:
    void Apply(int parLevel);

    QPointer<ParticleSystem> particles;
    bool doesPlayOnCreation = true;
};

} // namespace Kestrom
