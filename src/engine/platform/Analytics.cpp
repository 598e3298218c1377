/*
 * Writes usage events to the log as info lines. A transaction is turned into an ordinary event
 * first, so it takes the same path through RecordEvent.
 */
#include "engine/platform/Analytics.h"

#include "engine/log/Log.h"
#include "engine/platform/Platform.h"

namespace engine {
namespace {

class LocalAnalytics : public Analytics {
    // The developer key is left unnamed and does not appear in the log line.
    void StartAttribution(const QString&, const QString& parPackageIdentifier) override {
        Log::Info("Attribution started for " + parPackageIdentifier);
    }

    void RecordEvent(Channel parChannel, const QString& parName, const Values& parValues) override {
        QString locLine = (parChannel == Channel::ATTRIBUTION ? "Attribution: " : "Analytics: ") + parName;
        // The map runs in the order of its keys, so a transaction reads "Analytics: transaction
        // currency=EUR price=4.99 product=gems", whatever order the values were given in.
        for (const auto& [locName, locValue] : parValues.asKeyValueRange())
            locLine += ' ' + locName + '=' + locValue;
        Log::Info(locLine);
    }

    void RecordTransaction(const QString& parProductId, double parPrice, const QString& parCurrency) override {
        RecordEvent(
            Channel::ANALYTICS, "transaction",
            {{"product", parProductId}, {"price", QString::number(parPrice, 'f', 2)}, {"currency", parCurrency}});
    }
};

} // namespace

std::shared_ptr<Analytics> MakeLocalAnalytics() {
    return std::make_shared<LocalAnalytics>();
}

} // namespace engine
