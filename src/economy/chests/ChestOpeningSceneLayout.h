#pragma once

#include "app/screens/SceneLayout.h"

Q_MOC_INCLUDE("economy/chests/ChestOpeningLayout.h")

namespace Kestrom {

class ChestOpeningLayout;

/// The root of the chest opening scene.
class ChestOpeningSceneLayout : public SceneLayout {
    Q_OBJECT
    QML_ELEMENT

    LINK(Kestrom::ChestOpeningLayout, chestOpeningLayout);

public:
    SceneType GetSceneType() const override { return SceneType::CHEST_OPENING; }
    /// Null while the chest scene is not loaded.
    static ChestOpeningLayout* GetChestOpeningLayout();
};

} // namespace Kestrom
