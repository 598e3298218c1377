#pragma once

#include "app/screens/SceneLayout.h"

Q_MOC_INCLUDE("economy/market/MarketLayout.h")

namespace Kestrom {

class MarketLayout;

/// The root of the market scene.
class MarketSceneLayout : public SceneLayout {
    Q_OBJECT
    QML_ELEMENT

    LINK(Kestrom::MarketLayout, marketLayout);

public:
    SceneType GetSceneType() const override { return SceneType::MARKET; }
    /// Null while the market scene is not loaded.
    static MarketLayout* GetMarketLayout();
};

} // namespace Kestrom
