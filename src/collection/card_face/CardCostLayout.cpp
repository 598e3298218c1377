/*
 * Writes a card's costs into its currency icons, making an icon when it is first needed, hiding
 * those not needed and ordering the rest by cost.
 */
#include "collection/card_face/CardCostLayout.h"

#include "data/cards/CardTextUtils.h"

namespace Kestrom {

void CostLayout::UpdateCost(int parCost, int parCostModifier, bool parUseAlternateText) {
    SetActive(true);
    // The sum is widened so that it cannot overflow, and stops at zero: cost 3 with modifier -5
    // shows 0.
    const QString locText = parCost == CardTextUtils::VARYING_VALUE
                                ? CardTextUtils::VARYING_PROPERTY_STRING
                                : QString::number(std::max<qint64>(0, qint64(parCost) + parCostModifier));
    // Without an alternate label the normal one stays in use, even for a modified cost.
    const bool locIsAlternate = costAlternateText && (parUseAlternateText || parCostModifier != 0);
    for (engine::Label* locLabel : {costText, costAlternateText}) {
        if (!locLabel)
            continue;
        locLabel->SetText(locText);
        engine::SetActive(locLabel->parentItem(), locIsAlternate == (locLabel == costAlternateText));
    }
}

void CardCostLayout::UpdateCardCost(const CostContainer& parCosts, bool parUseAlternateText) {
    const CostTable& locCosts = parCosts.GetCosts();
    const CostTable locModifiers = parCosts.GetCostModifiers();
    // A new icon goes where its place lies among the made ones, so that equal costs keep the order of the places.
    qsizetype locAt = currencyPanel.size() - std::ranges::count_if(currencyPlaces, &CostPlace::Made);
    // With one fixed icon and only the second of three places made, counting starts at 2 - 1 = 1.
    // An icon for the first place goes in at 1, ahead of the second's.
    for (CostPlace* locPlace : std::as_const(currencyPlaces)) {
        if (!locPlace->Made() && (locCosts[locPlace->currency] != 0 || locModifiers[locPlace->currency] != 0))
            currencyPanel.insert(locAt,
                                 &engine::Require(engine::GetComponent<CostLayout>(locPlace->Make()), "cost icon"));
        locAt += locPlace->Made() ? 1 : 0;
    }
    QList<CostLayout*> locSorted;
    for (CostLayout* locIcon : currencyPanel) {
        const int locCost = locCosts[locIcon->currency];
        const int locModifier = locModifiers[locIcon->currency];
        const bool locIsQuorin = locIcon->currency == Currency::quorin;
        // A cost of 2 with modifier -2 still shows, as 0; only a currency with neither is hidden.
        if (locCost == 0 && locModifier == 0 && !locIsQuorin) {
            locIcon->Hide();
            continue;
        }
        locIcon->UpdateCost(locCost, locModifier, parUseAlternateText);
        if (!locIsQuorin)
            locSorted.append(locIcon);
    }

    // Sorted by the cost without its modifier. Each icon is then moved to the front, dearest
    // first, so the cheapest ends up foremost: costs A 2, B 1, C 2 are moved as C, A, B and end as
    // B, A, C.
    std::ranges::stable_sort(locSorted, {}, [&](const CostLayout* parIcon) { return locCosts[parIcon->currency]; });
    std::ranges::reverse(locSorted);
    for (CostLayout* locIcon : locSorted)
        if (const QQuickItem* locFirst = locIcon->parentItem()->childItems().first(); locFirst != locIcon)
            locIcon->stackBefore(locFirst);
}

} // namespace Kestrom
