#pragma once

#include "match_view/fx/Fx.h"

Q_MOC_INCLUDE("match/entities/GameEntity.h")
Q_MOC_INCLUDE("match_view/board/EntityLayout.h")

namespace Kestrom {

class EntityLayout;
class GameEntity;

class AttackFx : public Fx {
    Q_OBJECT
    QML_ANONYMOUS

    /// Shown on the victim when the blow lands.
    LINK(QQuickItem, hitFx);
    LINK(Kestrom::EntityLayout, attackerToken);
    LINK(Kestrom::EntityLayout, victimToken);

protected:
    engine::WorldNode* Attacker() const;
    engine::WorldNode* Victim() const;
    QVector3D Direction() const;
};

/// A token draws back and rushes at another.
class NormalAttackFx : public AttackFx {
    Q_OBJECT
    QML_ELEMENT

    FIELD(double, rushBackDuration);
    FIELD(double, rushInDuration);
    FIELD(double, rushOutDuration);
    FIELD(QString, hitAudioClip);

public:
    double Play() override;
};

/// A token recoils and shoots at another. The next line waits until the shot arrives.
class RangedAttackFx : public AttackFx {
    Q_OBJECT
    QML_ELEMENT

    LINK(QQuickItem, trail);
    LINK(QQuickItem, smallTrail);
    FIELD(QString, attackAudioClip);
    FIELD(double, rushInDuration, 0.6);
    FIELD(double, rushOutDuration, 0.4);

public:
    double Play() override;
};

/// A spark flies from the cause of an effect to what it acts on. `duration` is in seconds per unit of distance.
class SourceToTargetFx : public Fx {
    Q_OBJECT
    QML_ELEMENT

    FIELD(double, durationOffset, 0.5);
    FIELD(double, minDuration, 0.57);
    FIELD(double, maxDuration, 1.2);
    LINK(engine::WorldNode, particleFx);
    /// Shown when the spark arrives.
    LINK(QQuickItem, hitFx);
    LINK(Kestrom::GameEntity, sourceEntity);
    LINK(Kestrom::GameEntity, targetEntity);

public:
    double Play() override;
};

} // namespace Kestrom
