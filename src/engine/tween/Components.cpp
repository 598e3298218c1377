/*
 * Converts between a QVariant and four floats, so that different types can be blended with the
 * same arithmetic. The caller names the type for the way back, since the components do not carry
 * it.
 */
#include "engine/tween/Components.h"

#include <QColor>
#include <QPointF>
#include <QVector3D>

namespace engine {

QVector4D ToComponents(const QVariant& parValue) {
    switch (parValue.typeId()) {
    case QMetaType::QPointF:
        return QVector4D(parValue.toPointF());
    case QMetaType::QVector3D:
        return QVector4D(parValue.value<QVector3D>());
    // Text is read as a colour, so a colour written as "red" blends too.
    case QMetaType::QString:
    case QMetaType::QColor: {
        const auto locColour = parValue.value<QColor>();
        return {locColour.redF(), locColour.greenF(), locColour.blueF(), locColour.alphaF()};
    }
    default:
        // The same in every component, so that one number can scale a vector.
        return QVector4D(1, 1, 1, 1) * parValue.toFloat();
    }
}

QVariant FromComponents(QVector4D parComponents, QMetaType parType) {
    // An overshooting easing can leave the range of a colour channel: 1.1 becomes 1.
    const auto locChannel = [&](int parIndex) { return std::clamp(parComponents[parIndex], 0.0F, 1.0F); };
    switch (parType.id()) {
    case QMetaType::QPointF:
        return parComponents.toPointF();
    case QMetaType::QVector3D:
        return parComponents.toVector3D();
    case QMetaType::QColor:
        return QColor::fromRgbF(locChannel(0), locChannel(1), locChannel(2), locChannel(3));
    default:
        return double(parComponents.x());
    }
}

} // namespace engine
