#pragma once

#include "engine/Field.h"

#include <QEasingCurve>
#include <QQmlProperty>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace engine {

/// Drives one property through `values`. Numbers, points, vectors and colours blend; anything else steps.
/// A first value of `null` stands for whatever the property holds when the clip starts.
class Track : public QObject {
    Q_OBJECT
    QML_ELEMENT

    LINK(QObject, target);
    FIELD(QString, property);
    FIELD(QVariantList, values);
    /// Seconds into the clip, one for each value. Left out, the values are spread evenly over the clip.
    FIELD(QList<double>, times);
    /// Between each two values, such as `Easing.OutBack`.
    FIELD(int, easing, QEasingCurve::InOutQuad);

public:
    void Begin();
    void Apply(double parTime, double parDuration);

private:
    QQmlProperty driven;
    QVariantList keys;
};

/// A moment of a clip at which its animator raises `onCue`.
class Cue : public QObject {
    Q_OBJECT
    QML_ELEMENT

    FIELD(QString, name);
    FIELD(double, time);
};

/// One animation of an `Animator`, played by the trigger of its name. It holds `Track`s and `Cue`s.
class Clip : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_CLASSINFO("DefaultProperty", "parts")

    FIELD(QString, name);
    FIELD(double, duration, 0.3);
    FIELD(bool, loops);
    /// The clip that follows this one.
    FIELD(QString, next);
    /// A clip replaces the one playing on its layer, and leaves other layers alone.
    FIELD(int, layer);
    /// Also plays it when this flag of the animator turns to `when`.
    FIELD(QString, flag);
    FIELD(bool, when, true);
    LIST(QObject, parts);

signals:
    void started();
    void finished();
};

} // namespace engine
