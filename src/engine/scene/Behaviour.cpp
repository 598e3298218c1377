/*
 * Ties a script to its parent item and passes on changes of that item's visibility or window.
 */
#include "engine/scene/Behaviour.h"

namespace engine {

void Behaviour::componentComplete() {
    areFieldsFilled = true;
    if (QQuickItem* locItem = Item())
        AttachTo(locItem);
    else
        Log::Warning(QString("%1 must be declared inside an item").arg(metaObject()->className()));
}

void Behaviour::AttachTo(QQuickItem* parItem) {
    setParent(parItem);
    connect(parItem, &QQuickItem::visibleChanged, this, [this] { ActivityChanged(); });
    connect(parItem, &QQuickItem::windowChanged, this, [this] { ActivityChanged(); });
    // Needed for the present state: an item that is already visible sends no signal.
    ActivityChanged();
}

} // namespace engine
