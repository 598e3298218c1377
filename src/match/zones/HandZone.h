#pragma once

#include "match/zones/Zone.h"

namespace Kestrom {

class IngameCardLayout;

/// Lays a hand out as a fan, and tells each card how to zoom.
class HandZone : public Zone {
    Q_OBJECT
    QML_ELEMENT

    /// The widest row, per unit of the screen's aspect ratio.
    FIELD(float, handScreenRatio, 8);
    FIELD(float, cardOffsetY);
    FIELD(float, cardOffsetZ, -1.5F);
    /// The radius of the arc that the cards follow; zero for a straight row.
    FIELD(float, fanRadius);
    FIELD(QVector3D, cardsZoomOutInitialPositionOffset, 0, 1.34F, 0);
    FIELD(float, cardsZoomScaleFactor, 1.5F);
    FIELD(QVector3D, cardsZoomPositionOffset, 0, 3.4F, -5);
    FIELD(float, cardsZoomScaleFactorMobile, 2.6F);
    FIELD(QVector3D, cardsZoomPositionOffsetMobile, -2, 6, -5);
    FIELD(QVector3D, maxWorldZoomPositionMobile, 4.5F, 12.5F, 2);
    FIELD(float, cardsObserverZoomScaleFactor, 1.2F);
    FIELD(QVector3D, cardsObserverZoomPositionOffset, 0, 0, -5);

public:
    static constexpr float SCREEN_RATIO_MODIFICATION_TOLERANCE = 0.05F;

    void AddCard(GameCard* parCard) override;
    void RemoveCard(GameCard* parCard) override;
    void UpdateZone() override;
    /// For the effect that brings a card, once it has carried it to where the hand takes over.
    void OnReachInsertionPosition(IngameCardLayout* parLayout);

    float GetCardZoomScaleFactor() const;
    QVector3D GetCardZoomPositionOffset() const;
    QVector3D GetMaxWorldZoomPosition() const;

protected:
    void OnFrame() override;

private:
    engine::Routine Insert(Ref<GameCard> parCard);
    void TakeInStrayCards();

    float handSize = 14;
    float currentScreenRatio = -1;
};

} // namespace Kestrom
