#pragma once

#include "data/store/Data.h"

#include <QMap>

namespace Kestrom {

/// Something that the market sells, with its price in each currency.
class MarketItem : public Data {
    Q_OBJECT

public:
    static constexpr qint64 MARKET_ITEM_ID_BLUE_CHEST = 1;
    static constexpr qint64 MARKET_ITEM_ID_CORE_SET = 5;
    static constexpr qint64 MARKET_ITEM_ID_ONE_MONTH_ANNUITY = 45;
    static constexpr qint64 MARKET_ITEM_ID_PINK_CHEST = 49;
    static constexpr qint64 MARKET_ITEM_ID_ADVENTURE_POUCH_BUNDLE_BASIC = 188;
    static constexpr qint64 MARKET_ITEM_ID_ADVENTURE_POUCH_BUNDLE_FULL = 189;
    /// What ends a price key: "gemPrice".
    static constexpr QStringView priceString = u"Price";
    static constexpr int priceStringLength = 5;

    using Data::Data;

    FIELD(Kestrom::MarketItemType, itemType);
    FIELD(QString, reference);
    FIELD(QString, itemDescriptor);
    FIELD(int, pagePosition);
    FIELD(bool, isVisible);
    FIELD(bool, isConsumable);
    FIELD(int, sliderPosition);
    FIELD(int, promotedPosition);
    FIELD(int, discount);
    /// What the platform's store asks, in the player's own currency.
    FIELD(int, effectiveStorePrice, -1);
    FIELD(QString, effectiveStoreCurrencySymbol);
    QMap<MarketCurrency, int> prices;

    /// Also takes a currency's name followed by "Price": "gemPrice".
    void SetProperty(const QString& parKey, const QString& parValue) override;
    void SetEffectiveStorePrice(int parPrice, const QString& parCurrencySymbol);
    /// -1 until the platform's store has told it.
    int GetEffectiveStorePrice() const { return effectiveStorePrice; }
    QString GetEffectiveStoreCurrencySymbol() const { return effectiveStoreCurrencySymbol; }
};

} // namespace Kestrom
