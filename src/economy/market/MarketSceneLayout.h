#pragma once

#include "core/screens/SceneLayout.h"

namespace Kestrom {

/// The root of the market scene.
class MarketSceneLayout : public SceneLayout {
    Q_OBJECT
    QML_ELEMENT

public:
    SceneType GetSceneType() const override { return SceneType::MARKET; }
};

} // namespace Kestrom
