#pragma once

#include "match/zones/Zone.h"

namespace Kestrom {

/// Lays cards out in a centred row to choose from.
class PickZone : public Zone {
    Q_OBJECT
    QML_ELEMENT

    FIELD(float, spaceBetweenCards, 0.8F);
    FIELD(float, cardsScaleFactor, 1.3F);
    FIELD(float, cardsZoomScaleFactor, 1.5F);
    FIELD(QVector3D, cardsZoomPositionOffset, 0, 1, 0);
    FIELD(QVector3D, cardsZoomOutInitialPositionOffset, 0, 1.5F, 0);
    SHOWN(int, cardCount);

public:
    void AddCard(GameCard* parCard) override;
    void RemoveCard(GameCard* parCard) override;
    void UpdateZone() override;
};

} // namespace Kestrom
