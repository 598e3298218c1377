#pragma once

#include "data/cards/CostContainer.h"
#include "engine/scene/Node.h"
#include "engine/scene/OnDemand.h"
#include "engine/text/Label.h"

namespace Kestrom {

/// The icon of one currency with its number. Each text lies in a holder, which is shown and hidden with it.
class CostLayout : public engine::Node {
    Q_OBJECT
    QML_ELEMENT

    FIELD(Kestrom::Currency, currency);
    LINK(engine::Label, costText);
    /// For a cost that differs from the printed one. It may be absent.
    LINK(engine::Label, costAlternateText);

public:
    void UpdateCost(int parCost, int parCostModifier, bool parUseAlternateText);
    void Hide() { SetActive(false); }
};

/// The place of a currency's icon, which is made the first time that its card costs that currency: most cards need
/// one kind of land or two, and a face in a match would otherwise carry the other icons unseen.
class CostPlace : public engine::OnDemand {
    Q_OBJECT
    QML_ELEMENT

    FIELD(Kestrom::Currency, currency);
};

/// The costs of a card: quorin always, and each other currency that it needs, the cheapest first.
class CardCostLayout : public engine::Node {
    Q_OBJECT
    QML_ELEMENT

    /// The icons made so far; those in `currencyPlaces` join them when a card first needs them.
    LIST(Kestrom::CostLayout, currencyPanel);
    LIST(Kestrom::CostPlace, currencyPlaces);

public:
    void UpdateCardCost(const CostContainer& parCosts, bool parUseAlternateText);
};

} // namespace Kestrom
