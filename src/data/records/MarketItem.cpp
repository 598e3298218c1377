/*
 * Splits incoming properties into prices, kept by currency, and ordinary fields, which go to the
 * base class.
 */
#include "data/records/MarketItem.h"

#include "engine/text/Convert.h"

namespace Kestrom {

void MarketItem::SetProperty(const QString& parKey, const QString& parValue) {
    if (!parKey.contains(priceString))
        return Data::SetProperty(parKey, parValue);
    // "gemPrice" loses its last 5 characters and is parsed as "GEM".
    const auto locCurrency = engine::Parse<MarketCurrency>(parKey.chopped(priceStringLength).toUpper());
    prices.insert(locCurrency, engine::Parse<int>(parValue));
    UpdateObserverTable();
}

void MarketItem::SetEffectiveStorePrice(int parPrice, const QString& parCurrencySymbol) {
    effectiveStorePrice = parPrice;
    effectiveStoreCurrencySymbol = parCurrencySymbol;
}

} // namespace Kestrom
