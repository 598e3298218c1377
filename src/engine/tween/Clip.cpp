/*
 * Turns a clip's time into a property value. Begin binds the property and copies the keys, and
 * must run before Apply, which finds the keys around the time, blends or steps between them and
 * writes the result.
 */
#include "engine/tween/Clip.h"

#include "engine/log/Log.h"
#include "engine/tween/Components.h"

#include <private/qqmlproperty_p.h>

namespace engine {
namespace {

bool Blends(QMetaType parType) {
    static const QList<int> TYPES{QMetaType::Double, QMetaType::Float, QMetaType::QPointF, QMetaType::QVector3D,
                                  QMetaType::QColor};
    return TYPES.contains(parType.id());
}

} // namespace

void Track::Begin() {
    driven = QQmlProperty(target, property);
    keys = values;
    if (!driven.isWritable() || keys.isEmpty() || (!times.isEmpty() && times.size() != keys.size())) {
        Log::Warning("The track of " + property + " lacks its target, its values or some of its times");
        // Without keys Apply does nothing, so a track that cannot run warns once per play and not
        // in each frame.
        keys.clear();
    } else if (keys.first().isNull()) {
        keys.first() = driven.read();
    }
}

void Track::Apply(double parTime, double parDuration) {
    if (!target || keys.isEmpty())
        return;
    const qsizetype locLast = keys.size() - 1;
    const auto locTimeOf = [&](qsizetype parKey) {
        // Three values over 0.3 seconds fall at 0, 0.15 and 0.3; the lower bound of 1 keeps a
        // single value from dividing by zero.
        return times.isEmpty() ? parDuration * (double(parKey) / std::max<qsizetype>(locLast, 1)) : times[parKey];
    };
    qsizetype locKey = 0;
    while (locKey < locLast && locTimeOf(locKey + 1) <= parTime)
        ++locKey;

    QVariant locValue = keys[locKey];
    if (Blends(driven.propertyMetaType())) {
        QVector4D locBlend = ToComponents(locValue);
        if (locKey < locLast && parTime > locTimeOf(locKey)) {
            const double locFraction = (parTime - locTimeOf(locKey)) / (locTimeOf(locKey + 1) - locTimeOf(locKey));
            locBlend += (ToComponents(keys[locKey + 1]) - locBlend) *
                        QEasingCurve(QEasingCurve::Type(easing)).valueForProgress(locFraction);
        }
        locValue = FromComponents(locBlend, driven.propertyMetaType());
    }
    // Written past any Behavior on the property, which would animate each step again, and without
    // removing a binding.
    QQmlPropertyPrivate::write(driven, locValue,
                               QQmlPropertyData::BypassInterceptor | QQmlPropertyData::DontRemoveBinding);
}

} // namespace engine
