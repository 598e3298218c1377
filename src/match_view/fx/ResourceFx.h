#pragma once

#include "match_view/fx/Fx.h"

Q_MOC_INCLUDE("match/entities/Location.h")
Q_MOC_INCLUDE("match_view/board/EntityLayout.h")

// The effects of wells and of new lands.
namespace Kestrom {

class EntityLayout;
class QuorinLocation;

class CreateQuorinFx : public Fx {
    Q_OBJECT
    QML_ELEMENT

    FIELD(QStringList, quorinCreationAudioClips);

public:
    double Play() override;
};

/// A creature leans towards a well. It is this effect that takes the quorin out of the well.
class HarvestQuorinFx : public Fx {
    Q_OBJECT
    QML_ELEMENT

    FIELD(QStringList, quorinCreationAudioClips);
    LINK(engine::WorldNode, fxParticles);
    FIELD(int, quantity);
    LINK(Kestrom::EntityLayout, harvester);
    LINK(Kestrom::QuorinLocation, quorinLocation);

public:
    double Play() override;
};

class DestroyQuorinFx : public Fx {
    Q_OBJECT
    QML_ELEMENT

public:
    double Play() override;
};

/// A land rises out of the sea, for `duration` seconds.
class CreateLandFx : public Fx {
    Q_OBJECT
    QML_ELEMENT

    FIELD(QStringList, quorinGainAudioClips);
    FIELD(QVector3D, originPosition, 0, -2, 0);
    FIELD(QVector3D, originScale, 0.5F, 0.5F, 0.5F);

public:
    double Play() override;
};

} // namespace Kestrom
