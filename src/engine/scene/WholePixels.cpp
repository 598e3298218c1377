/*
 * Converts between an item's coordinates and the physical pixels of its window.
 */
#include "engine/scene/WholePixels.h"

#include <QQuickItem>
#include <QQuickWindow>

#include <cmath>

namespace engine {

QPointF OnWholePixel(const QQuickItem& parItem, QPointF parPoint) {
    if (!parItem.window())
        return parPoint;
    const double locRatio = parItem.window()->effectiveDevicePixelRatio();
    const QPointF locPixel = parItem.mapToScene(parPoint) * locRatio;
    // At a ratio of 1.5, a scene x of 10.5 is pixel 15.75, which rounds to 16 and goes back as
    // about 10.67.
    return parItem.mapFromScene(QPointF(std::round(locPixel.x()), std::round(locPixel.y())) / locRatio);
}

double WindowPixelsPerUnit(const QQuickItem& parItem) {
    if (!parItem.window())
        return 1;
    const QTransform locToWindow = parItem.itemTransform(nullptr, nullptr);
    // Each pair is where a unit step along one of the item's axes lands, so its length holds under
    // rotation too.
    return std::max(std::hypot(locToWindow.m11(), locToWindow.m12()),
                    std::hypot(locToWindow.m21(), locToWindow.m22())) *
           parItem.window()->effectiveDevicePixelRatio();
}

} // namespace engine
