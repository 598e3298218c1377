/*
 * Declares two ways for a token to appear: a fall in private stages run one after another by
 * timelines, and a plain delayed appearance. The private fields of the fall carry its state from
 * stage to stage and let OnDisable() undo an unfinished one.
 */
#pragma once

#include "match_view/fx/Fx.h"

Q_MOC_INCLUDE("match/entities/Location.h")

namespace Kestrom {

class Location;
class TokenLayout;

/// A spark flies in, becomes a token above its cell, and falls onto it with a ripple.
class TokenFallFx : public Fx {
    Q_OBJECT
    QML_ELEMENT

    LINK(engine::WorldNode, tokenOriginTransform);
    FIELD(QString, landingSound);
    FIELD(QString, fallingSound);
    // Height above the cell at which the token hangs before it drops.
    FIELD(float, tokenPauseOffset, 2);
    FIELD(double, pauseDuration, 1);
    LIST(engine::WorldNode, structurePieces);
    LINK(QQuickItem, fallFx);
    LINK(QQuickItem, generateFx);
    LINK(QQuickItem, impactFx);
    LINK(QQuickItem, structureGenerateFx);
    LINK(QQuickItem, legendaryGenerateFx);
    FIELD(QVector3D, curvature, 0.5F, 0.5F, 0.5F);
    LINK(Kestrom::Location, location);

public:
    double Play() override;

protected:
    void OnDisable() override;

private:
    void Generate();
    void Activate();
    void Impact();
    int Ripple() const;
    void ReturnShadow();
    void ShowOnly(const QList<QQuickItem*>& parGroups);

    // QPointers, because the layout or the shadow may be destroyed between two stages; they then
    // read as null.
    QPointer<TokenLayout> targetTokenLayout;
    QPointer<engine::WorldNode> tokenShadow;
    QVector3D savedTargetPosition;
    QVector3D direction;
    QVector3D tokenShadowScale;
    QVector3D savedGroundShadowPosition;
    engine::Tween currentSequence;
    // True only while OnDisable() would have to put the token back.
    bool isFalling = false;
};

/// A token appears where it stands.
class SummonFx : public Fx {
    Q_OBJECT
    QML_ELEMENT

    FIELD(double, summonTimeToAppear, 1.5);
    LINK(Kestrom::Location, location);

public:
    double Play() override;
};

} // namespace Kestrom
