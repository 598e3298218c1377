/*
 * Declares the board piece that listens to its card's power and life and passes them to a linked
 * layout.
 */
#pragma once

#include "match_view/board/EntityLayout.h"

Q_MOC_INCLUDE("match_view/cards/PowerLifeLayout.h")

namespace Kestrom {

class PowerLifeComponent;
class PowerLifeLayout;

/// A piece on the board that shows its card's power and life.
class LifeEntityLayout : public EntityLayout {
    Q_OBJECT
    QML_ANONYMOUS

    LINK(Kestrom::PowerLifeLayout, powerLifeLayout);
    // Decreases are negative, so the big threshold lies below the small one: -6 against -3.
    FIELD(int, smallLifeDecreaseThreshold, -3);
    FIELD(int, bigLifeDecreaseThreshold, -6);
    FIELD(int, smallLifeIncreaseThreshold, 2);
    FIELD(int, bigLifeIncreaseThreshold, 4);

public:
    void SetGameCard(GameCard* parGameCard) override;
    void UpdateDisplay(int parPower, int parPowerModifier, int parLife);
    void RefreshDisplay();

    // Null for a card without this component; RefreshDisplay then does nothing.
    QPointer<PowerLifeComponent> powerLifeComponent;

private:
    // Kept so that SetGameCard can end it when the card changes.
    QMetaObject::Connection powerLifeSubscription;
};

} // namespace Kestrom
