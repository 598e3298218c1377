#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/tween/Tween.h"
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

/// Slow decoration that loops for as long as it lives, such as a token that floats: it moves in the steps of the
/// ambient clock, and stands still while the player has animated backgrounds off, for as long as the context lives.
engine::Tween AmbientLoop(QObject* parContext, const engine::Tween& parLoop);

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
