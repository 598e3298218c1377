#pragma once

#include "app/screens/SceneLayout.h"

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

    /// Opens the deck that another screen has asked for, if any.
    void ShowCollectionLayout();
    /// Shows the blueprint that the chooser has picked.
    void ShowBlueprintEditionLayout();
};

} // namespace Kestrom
