/*
 * Checks the Steam store against a fake client: a purchase is started, the overlay's answer comes
 * later through a stored callback, and the result reaches a listener that writes it down. The test
 * plays the overlay by calling that callback itself, so the order of answers is under its control.
 * The store must have been initialised successfully before the callback exists.
 */
#include "economy/store/SteamStore.h"
#include "engine/log/Log.h"
#include "support/ScreenTest.h"

namespace {

using namespace Kestrom;
using engine::PurchaseFailureReason;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Keeps the callback in place of a real client. Until a store subscribes, and again after it
// unsubscribes, the callback is empty and must not be called.
struct FakeSteam : SteamClient {
    void SubscribeMicroTxnAuthorizationResponse(Authorisation parOnAnswer) override { answer = std::move(parOnAnswer); }
    void Unsubscribe() override { answer = {}; }

    Authorisation answer;
};

// Turns each call into one string in a single list, so that a test can compare both the calls and
// their order at once.
struct Listener : engine::PurchaseListener {
    void OnInitialized() override { events.append("ready"); }
    void OnInitializeFailed(engine::InitializationFailureReason) override { events.append("not ready"); }
    engine::PurchaseProcessingResult ProcessPurchase(const engine::Product& parProduct) override {
        events.append("bought " + parProduct.definition.id + " " + parProduct.receipt);
        // Pending leaves the purchase open at the store until it is confirmed by a separate call.
        return engine::PurchaseProcessingResult::Pending;
    }
    void OnPurchaseFailed(const engine::Product& parProduct, PurchaseFailureReason parReason) override {
        // The reason is written as its number, so expected strings must convert the enum in the
        // same way.
        events.append(QString("failed %1 %2").arg(parProduct.definition.id).arg(int(parReason)));
    }

    QStringList events;
};

struct SteamStore : test::ScreenTest {
    // Shared with the store under test, so the test can still reach the callback that the store
    // has set.
    std::shared_ptr<FakeSteam> steam = std::make_shared<FakeSteam>();
    Listener listener;
};

TEST_F(SteamStore, TheStoreKnowsOnlyMarketItemsAndAnswersThroughTheOverlay) {
    StartAtHome();
    SteamStoreImpl locUnknown(steam);
    // One unknown product is enough to refuse the whole list, although the other one is known.
    locUnknown.Initialize({{"avatarlanternfox"}, {"nosuchitem"}}, &listener);
    EXPECT_THAT(listener.events, ElementsAre("not ready"));
    TakeLog();

    SteamStoreImpl locStore(steam);
    listener.events.clear();
    locStore.Initialize({{"avatarlanternfox"}}, &listener);
    ASSERT_TRUE(locStore.FindProduct("avatarlanternfox"));
    EXPECT_EQ(locStore.FindProduct("avatarlanternfox")->metadata.isoCurrencyCode, "USD");
    ASSERT_TRUE(steam->answer) << "Subscribed once signed in";

    // Without the overlay's answer there is no purchase; an answer closes the oldest one started.
    locStore.InitiatePurchase("avatarlanternfox", "62|999");
    locStore.InitiatePurchase("avatarlanternfox", "62|999");
    QStringList locWritten;
    QObject locListener;
    // The local object ties the connection to this scope. It is declared after the list it writes
    // to, so it is destroyed first and the lambda never outlives the list.
    QObject::connect(&engine::Log::Get(), &engine::Log::onEntry, &locListener,
                     [&](const QString& parText) { locWritten.append(parText); });
    // The first two values become the receipt "480|918273645", and the last one says whether the
    // player agreed. The false in the second answer becomes UserCancelled.
    steam->answer(480, 918273645, true);
    steam->answer(480, 78, false);
    const QString locUnavailable =
        QString("failed avatarlanternfox %1").arg(int(PurchaseFailureReason::PurchasingUnavailable));
    // Starting a purchase reports PurchasingUnavailable at once, which accounts for the two
    // entries before the answers.
    EXPECT_THAT(listener.events,
                ElementsAre("ready", locUnavailable, locUnavailable, "bought avatarlanternfox 480|918273645",
                            QString("failed avatarlanternfox %1").arg(int(PurchaseFailureReason::UserCancelled))));
    EXPECT_THAT(locWritten.join('\n').toStdString(), Not(HasSubstr("918273645"))) << "An order id is payment data";
    locStore.ConfirmPendingPurchase("avatarlanternfox");
    EXPECT_EQ(locStore.PendingCount(), 1);
}

} // namespace
