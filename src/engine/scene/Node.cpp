/*
 * Reports an item's completion, visibility and scene changes to its script, with areFieldsFilled
 * held false while the scene file is still filling the properties.
 */
#include "engine/scene/Node.h"

namespace engine {

void Node::classBegin() {
    QQuickItem::classBegin();
    areFieldsFilled = false;
}

void Node::componentComplete() {
    QQuickItem::componentComplete();
    areFieldsFilled = true;
    ActivityChanged();
}

void Node::itemChange(ItemChange parChange, const ItemChangeData& parData) {
    QQuickItem::itemChange(parChange, parData);
    if (parChange == ItemVisibleHasChanged || parChange == ItemSceneChange)
        ActivityChanged();
}

} // namespace engine
