#pragma once

#include "match_view/fx/Fx.h"

// Effects that only show their template for a while.
namespace Kestrom {

/// An animation that the server asks for by name.
class NamedFx : public Fx {
    Q_OBJECT
    QML_ELEMENT

    FIELD(QString, fxName);
    FIELD(double, timeBeforeStop, 2);
    FIELD(double, shakeIntensity);
    FIELD(double, shakeDelay);
    FIELD(double, shakeDuration);

public:
    double Play() override;
};

class LifeSpanFx : public Fx {
    Q_OBJECT
    QML_ELEMENT

    FIELD(double, lifespan, 1);

public:
    double Play() override;
};

class GainControlFx : public Fx {
    Q_OBJECT
    QML_ELEMENT

    FIELD(QString, gainControlSound);

public:
    double Play() override;
};

class TransformFx : public Fx {
    Q_OBJECT
    QML_ELEMENT

    FIELD(QString, transformSound);

public:
    double Play() override;
};

} // namespace Kestrom
