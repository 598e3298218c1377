#pragma once

#include "data/cards/CostContainer.h"
#include "engine/scene/Node.h"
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

/// The costs of a card: quorin always, and each other currency that it needs, the cheapest first.
class CardCostLayout : public engine::Node {
    Q_OBJECT
    QML_ELEMENT

    LIST(Kestrom::CostLayout, currencyPanel);

public:
    void UpdateCardCost(const CostContainer& parCosts, bool parUseAlternateText);
};

} // namespace Kestrom
