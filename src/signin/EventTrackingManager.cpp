/*
 * Reports game events to the platform's attribution and analytics channels. Simple events pass
 * through Track, which sends one name to both channels without parameters. A purchase is written
 * out separately because each channel takes its own name and fields. OnFirstFrame starts
 * attribution with the key and package identifier from the configuration.
 */
#include "signin/EventTrackingManager.h"

#include "app/Configuration.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/Platform.h"
#include "engine/text/Format.h"

namespace Kestrom {
namespace {

using Channel = engine::Analytics::Channel;

// Dereferences the platform's pointer unchecked, so analytics must be set before the first event.
engine::Analytics& Sink() {
    return *engine::Platform::Get().analytics;
}

void Track(const QString& parName) {
    for (const Channel locChannel : {Channel::ATTRIBUTION, Channel::ANALYTICS})
        Sink().RecordEvent(locChannel, parName, {});
}

} // namespace

void EventTrackingManager::OnFirstFrame() {
    const Configuration& locSettings = Configuration::Current();
    Sink().StartAttribution(locSettings.Text("attributionKey"), locSettings.Text("packageIdentifier"));
}

void EventTrackingManager::TrackScreenVisitEvent(ScreenType parType) {
    Track(engine::FormatInvariant("quorin_{0}_screen_visited", parType));
}

void EventTrackingManager::TrackLoginSuccessEvent() {
    Track("login");
}

void EventTrackingManager::TrackCompleteRegistrationEvent() {
    Track("complete_registration");
}

void EventTrackingManager::TrackCompleteTutorialEvent() {
    Track("tutorial_completion");
}

// Analytics gets an event without the price plus a transaction that carries it; attribution gets a
// single event with the price as revenue, formatted to two decimals.
void EventTrackingManager::TrackPurchaseSuccessEvent(const QString& parProductId, double parPrice,
                                                     const QString& parCurrency) {
    Sink().RecordEvent(Channel::ANALYTICS, "PurchaseSuccess", {{"productid", parProductId}, {"currency", parCurrency}});
    Sink().RecordTransaction(parProductId, parPrice, parCurrency);
    Sink().RecordEvent(
        Channel::ATTRIBUTION, "purchase",
        {{"revenue", engine::Format("{0:F2}", parPrice)}, {"content_id", parProductId}, {"currency", parCurrency}});
}

} // namespace Kestrom
