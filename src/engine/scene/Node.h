#pragma once

#include "engine/scene/Objects.h"
#include "engine/scene/Script.h"

namespace engine {

/// A scene object: an item with a life cycle. `visible: false` in a scene file makes it start inactive.
class Node : public QQuickItem, public Script {
    Q_OBJECT
    QML_ELEMENT

public:
    Node() : Script(this) {}

    QQuickItem* Item() const override { return const_cast<Node*>(this); }
    void SetActive(bool parIsActive) { engine::SetActive(this, parIsActive); }
    bool IsActiveSelf() const { return engine::IsActiveSelf(this); }

    /// The object that this belongs to, which is its parent item unless it is drawn elsewhere.
    virtual QQuickItem* HolderItem() const { return parentItem(); }

protected:
    void classBegin() override;
    void componentComplete() override;
    void itemChange(ItemChange parChange, const ItemChangeData& parData) override;
};

} // namespace engine
