#pragma once

#include "data/Enums.h"
#include "match_view/board/EntityLayout.h"

namespace Kestrom {

/// What a coloured land shows on top of the prairie.
class LandBuildLayout : public engine::WorldNode {
    Q_OBJECT
    QML_ELEMENT

    FIELD(Kestrom::CardColor, landColor);
    LINK(engine::WorldNode, creationFxDock);
    LINK(QQmlComponent, creationFxTemplate);
    FIELD(double, creationFxDuration, 5);

public:
    CardColor GetLandColor() const { return landColor; }
    void PlayCreationFx();
};

/// The look of a land.
class LandLayout : public EntityLayout {
    Q_OBJECT
    QML_ELEMENT

    LINK(engine::WorldNode, landBuildDock);

public:
    void SetLandColor(CardColor parCardColor, bool parDoesAnimate);
    CardColor GetLandColor() const { return landColor; }

private:
    CardColor landColor = CardColor::human;
    QPointer<LandBuildLayout> currentLandBuildLayout;
};

} // namespace Kestrom
