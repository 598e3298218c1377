#pragma once

#include "core/screens/SceneLayout.h"

namespace Kestrom {

/// The root of the collection scene.
class CollectionSceneLayout : public SceneLayout {
    Q_OBJECT
    QML_ELEMENT

    LINK(QQuickItem, collectionLayout);
    LINK(QQuickItem, blueprintEditionLayout);

public:
    SceneType GetSceneType() const override { return SceneType::COLLECTION; }

    QQuickItem* GetCollectionLayout() const { return collectionLayout; }
    QQuickItem* GetBlueprintEditionLayout() const { return blueprintEditionLayout; }

    void ShowCollectionLayout() {
        engine::SetActive(blueprintEditionLayout, false);
        engine::SetActive(collectionLayout, true);
    }
    void ShowBlueprintEditionLayout() {
        engine::SetActive(blueprintEditionLayout, true);
        engine::SetActive(collectionLayout, false);
    }
};

} // namespace Kestrom
