#pragma once

#include <QVariant>
#include <QVector4D>

namespace engine {

/// A number, point, vector or colour as up to four components that can be blended; and back.
QVector4D ToComponents(const QVariant& parValue);
QVariant FromComponents(QVector4D parComponents, QMetaType parType);

} // namespace engine
