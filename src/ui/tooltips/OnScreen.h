#pragma once

#include "engine/scene/Stage.h"

namespace Kestrom {

/// Moves the item by as little as it takes to lie wholly on the canvas.
inline void KeepOnScreen(QQuickItem& parItem) {
    constexpr double MARGIN = 8;
    const QQuickItem* locCanvas = engine::Stage::Get().Canvas();
    const QRectF locRect = parItem.mapRectToItem(locCanvas, parItem.boundingRect());
    const QPointF locWanted(std::max(MARGIN, std::min(locRect.x(), locCanvas->width() - locRect.width() - MARGIN)),
                            std::max(MARGIN, std::min(locRect.y(), locCanvas->height() - locRect.height() - MARGIN)));
    const QQuickItem* locParent = parItem.parentItem();
    if (locParent && locWanted != locRect.topLeft())
        parItem.setPosition(parItem.position() + locParent->mapFromItem(locCanvas, locWanted) -
                            locParent->mapFromItem(locCanvas, locRect.topLeft()));
}

} // namespace Kestrom
