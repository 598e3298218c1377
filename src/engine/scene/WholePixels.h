#pragma once

#include <QPointF>

class QQuickItem;

// A move of less than a pixel is drawn again as fully as a large one: what moves slowly lands on whole pixels.
namespace engine {

/// The point nearest to `parPoint`, in the item's coordinates, that lies on a whole pixel of its window. Outside a
/// window, the point itself.
QPointF OnWholePixel(const QQuickItem& parItem, QPointF parPoint);
/// How many pixels of its window a length of one in the item spans, along the longer of its two axes.
double WindowPixelsPerUnit(const QQuickItem& parItem);

} // namespace engine
