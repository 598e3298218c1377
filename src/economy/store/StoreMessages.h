#pragma once

#include "data/records/MarketItem.h"
#include "link/actions/SchedulableServerAction.h"

#include <QPointer>

namespace Kestrom {

class MessageTable;
void RegisterStoreMessages(MessageTable& parTable);

/// The server took a purchase: the window that waited for it closes.
class TransactionCompleted : public SchedulableServerAction {
    Q_OBJECT
    FIELD(bool, isRealMoney);

protected:
    engine::Routine ConcreteRun() override;
};

/// The server refused a purchase; the reason is a key or a text.
class TransactionFail : public SchedulableServerAction {
    Q_OBJECT
    FIELD(bool, isRealMoney);
    FIELD(QString, errorMessage);

protected:
    engine::Routine ConcreteRun() override;
};

/// A coupon gives this item: the buy dialog offers to redeem it.
class CouponItem : public ServerAction {
    Q_OBJECT
    FIELD(qint64, marketItemId);

protected:
    engine::Routine ConcreteRun() override;
};

class CouponNotValid : public ServerAction {
    Q_OBJECT
    FIELD(QString, reason);

protected:
    engine::Routine ConcreteRun() override;
};

/// Opens the buy dialog again, once gems were bought for the item.
class ReactivatePurchasePanel : public SchedulableServerAction {
    Q_OBJECT

public:
    explicit ReactivatePurchasePanel(MarketItem* parMarketItemToShow) : marketItemToShow(parMarketItemToShow) {}

    QPointer<MarketItem> marketItemToShow;

protected:
    engine::Routine ConcreteRun() override;
};

} // namespace Kestrom
