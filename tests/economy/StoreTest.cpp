/*
 * Follows a purchase from the market dialog through StoreManager to the command sent to the
 * server, and back through the answer that is fed in. Purchases with money take a detour through
 * the platform's store, which the tests replace with one that answers at once and records what
 * happens. Coins and gems skip that store and go to the server directly. The fixture sets balances
 * and prices and empties the list of sent commands, so each test sees only its own. Two plain
 * tests check the arithmetic of prices and gem amounts without a screen.
 */
#include "app/ApplicationManager.h"
#include "data/records/Account.h"
#include "data/rooms/DataRoomMarketItems.h"
#include "economy/market/GemPurchasePanelLayout.h"
#include "economy/market/MarketItemLayout.h"
#include "economy/market/MarketLayout.h"
#include "economy/market/PurchaseLayout.h"
#include "economy/store/StoreManager.h"
#include "engine/platform/Platform.h"
#include "support/ScreenTest.h"
#include "ui/GuiManager.h"
#include "ui/dialogs/DialogManager.h"

namespace {

using namespace Kestrom;
using engine::PurchaseFailureReason;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

/// A store that hands each purchase back at once, as the platform's would after its own window, and records what
/// it was told to confirm.
struct RecordingStore : engine::PurchaseService {
    // The listener is kept and the products are filled before readiness is reported, since the
    // listener may ask for products from inside that call. The given price is the same for each
    // product: 19.99 USD.
    void Initialize(const QList<engine::ProductDefinition>& parProducts,
                    engine::PurchaseListener* parListener) override {
        listener = parListener;
        for (const auto& locDefinition : parProducts)
            products.insert(locDefinition.id, {locDefinition, {"19.99", "USD"}});
        listener->OnInitialized();
    }
    // An unknown id gives an empty optional, not a default product.
    std::optional<engine::Product> FindProduct(const QString& parId) const override {
        return products.contains(parId) ? std::optional(products[parId]) : std::nullopt;
    }
    QList<engine::Product> Products() const override { return products.values(); }
    // The listener is called before this returns, so callers see the outcome of a purchase within
    // the call that started it.
    void InitiatePurchase(const QString& parProductId, const QString& parPayload) override {
        engine::Product locProduct = products.value(parProductId);
        // With a failure set, the purchase never reaches ProcessPurchase, and neither a receipt
        // nor a result is recorded.
        if (failure)
            return listener->OnPurchaseFailed(locProduct, *failure);
        // The payload is put into the receipt unchanged, so what StoreManager attached to the
        // purchase comes back to it here.
        locProduct.receipt = QString(R"({"Store":"Test","Payload":"%1"})").arg(parPayload);
        results.append(listener->ProcessPurchase(locProduct));
    }
    void ConfirmPendingPurchase(const QString& parProductId) override { confirmed.append(parProductId); }
    // Reports success without adding products, because they were all given at initialisation.
    void FetchAdditionalProducts(const QStringList&, Done parOnDone, Failed) override { parOnDone(); }

    // Not owned, and null until Initialize is called.
    engine::PurchaseListener* listener = nullptr;
    QMap<QString, engine::Product> products;
    // Stays in force for later purchases until a test changes it. While empty, purchases succeed.
    std::optional<PurchaseFailureReason> failure;
    // What the listener answered for each purchase: Pending keeps it open for a later
    // confirmation, Complete ends it there.
    QList<engine::PurchaseProcessingResult> results;
    // Product ids in the order of their confirmation, which lets a test show that none was
    // confirmed too early.
    QStringList confirmed;
};

struct Store : test::ScreenTest {
    // With false the platform keeps the purchase service it already has, which is how the desktop
    // case is tested.
    void StartShop(bool parHasRecordingStore = true) {
        StartAtHome();
        if (parHasRecordingStore)
            engine::Platform::Get().purchases = store;
        // The balances are chosen against the prices below: 1000 coins cover the 999 of item 60,
        // while 50 gems pay for one chest but not for three.
        Set(You(), {{"coins", "1000"}, {"gems", "50"}});
        // The catalogue comes without prices, so they are fed as the server would send them. Money
        // is in hundredths: 1999 is 19.99.
        for (const auto& [locId, locField, locPrice] :
             std::initializer_list<std::tuple<int, QString, int>>{{5, "usdPrice", 1999},
                                                                  {5, "gemPrice", 900},
                                                                  {61, "gemPrice", 350},
                                                                  {60, "coinPrice", 999},
                                                                  {62, "usdPrice", 999},
                                                                  {1, "coinPrice", 250000},
                                                                  {1, "gemPrice", 50}})
            Feed(QString("$set|id:%1|%2:%3|t:MARKET_ITEM").arg(locId).arg(locField).arg(locPrice));
        // Throws away what starting up has sent. Without it the first call of Sent() would also
        // return those commands.
        SentTo(world);
    }
    static MarketItem* Item(qint64 parId) {
        return DataManager::Get()
            .GetRoom<DataRoomMarketItems>(DataManager::DATAROOM_NAME_ID_MARKET)
            ->GetMarketItemById(parId);
    }
    PurchaseLayout& Dialog() { return *GuiManager::Get().GetPurchaseLayout(); }
    // The frames after Show let the dialog build its buttons and texts before a test clicks or
    // reads them.
    void Open(qint64 parId,
              PurchaseLayout::MarketItemTransactionType parType = PurchaseLayout::MarketItemTransactionType::PURCHASE) {
        Dialog().Show(Item(parId), parType);
        Frames(2);
    }
    // Returns the commands sent since the last call and takes them from the list, so a second call
    // right after it is empty. Those that begin with "@" are encrypted and are turned back into
    // plain text for comparison.
    QStringList Sent() {
        QStringList locCommands = SentTo(world);
        for (QString& locCommand : locCommands)
            if (locCommand.startsWith('@'))
                locCommand = test::ScriptedServer::Decrypt(locCommand);
        return locCommands;
    }

    // Held by the fixture as well as by the platform, so a test can set a failure or read the
    // records while the client uses it.
    std::shared_ptr<RecordingStore> store = std::make_shared<RecordingStore>();
};

// Exact halves go to the even neighbour: 4.995 is 499.5 and gives 500, while 4.985 is 498.5 and
// gives 498. The slightly larger 4.9851 is no longer a half and gives 499.
TEST(StoreAmounts, AStorePriceIsCountedInHundredthsWithHalvesToEven) {
    const std::pair<const char*, qint64> locCases[]{{"4.995", 500}, {"4.985", 498}, {"4.9851", 499}, {"19.99", 1999},
                                                    {"5", 500},     {"0.125", 12},  {"-1.5", -150}};
    for (const auto& [locText, locHundredths] : locCases)
        EXPECT_EQ(StoreManager::ToHundredths(locText), locHundredths) << locText;
}

TEST_F(Store, TheCatalogueHoldsTheNamedItemsAndNoPriceUntilTheServerSendsOne) {
    StartAtHome();
    for (const qint64 locId : {MarketItem::MARKET_ITEM_ID_BLUE_CHEST, MarketItem::MARKET_ITEM_ID_CORE_SET,
                               MarketItem::MARKET_ITEM_ID_ONE_MONTH_ANNUITY, MarketItem::MARKET_ITEM_ID_PINK_CHEST,
                               MarketItem::MARKET_ITEM_ID_ADVENTURE_POUCH_BUNDLE_BASIC,
                               MarketItem::MARKET_ITEM_ID_ADVENTURE_POUCH_BUNDLE_FULL}) {
        ASSERT_NE(Item(locId), nullptr) << locId;
        EXPECT_TRUE(Item(locId)->isVisible);
        // A price of -1 means that none is set, which keeps it apart from a price of zero.
        EXPECT_THAT(Item(locId)->prices.values(), testing::Each(-1));
    }
    // A cosmetic item without a descriptor of its own is described by its type and its cosmetic id.
    EXPECT_EQ(Item(60)->itemDescriptor, "AVATAR|1");
    EXPECT_EQ(Item(60)->itemType, MarketItemType::AVATAR);
    EXPECT_FALSE(Item(60)->isConsumable);
    EXPECT_EQ(Item(60)->sliderPosition, -1);
}

// The buy dialog shows an item that is no cosmetic by its picture; one without shows an empty panel.
TEST_F(Store, EveryItemThatIsNoCosmeticHasAPictureOfItsOwn) {
    StartAtHome();
    // These types are left out of the check below. A new type that is not listed here needs a
    // picture.
    const QList<MarketItemType> locCosmetics{MarketItemType::AVATAR, MarketItemType::CARD_BACK, MarketItemType::ORB,
                                             MarketItemType::WELL,   MarketItemType::EMOTE,     MarketItemType::LINK};
    int locPictured = 0;
    for (const MarketItem* locItem :
         DataManager::Get().GetRoom<DataRoomMarketItems>(DataManager::DATAROOM_NAME_ID_MARKET)->GetDatas()) {
        if (locCosmetics.contains(locItem->itemType))
            continue;
        EXPECT_FALSE(MarketItemLayout::PictureOf(*locItem).isEmpty()) << locItem->reference.toStdString();
        ++locPictured;
    }
    // Shows that the loop really looked at items. With an empty catalogue it would otherwise pass
    // without checking anything.
    EXPECT_GT(locPictured, 10);
}

// Two purchases are open at once, for item 5 and then for item 62. The refusal closes the first
// and the completion closes the second, so only the product of item 62 may be confirmed to the
// store.
TEST_F(Store, ARealMoneyPurchaseIsConfirmedToTheStoreOnlyAfterTheServerAnsweredAndAnswersCloseInOrder) {
    StartShop();
    Open(5);
    EXPECT_THAT(Texts("PurchaseLayout"), testing::Contains("$ 19.99")) << "The store's own price";
    Do("click text:\"Pay with money\"");
    const QStringList locSent = Sent();
    ASSERT_EQ(locSent.size(), 1);
    // The receipt field is the Base64 form of "5|1999", the item id and the cost in hundredths.
    // The cost field repeats the same amount.
    EXPECT_EQ(locSent[0], QString("googlePlayConfirmPurchase|accountId:%1|cost:1999|currency:USD|itemId:5|receipt:%2")
                              .arg(You().id)
                              .arg(QString::fromLatin1(QByteArray("5|1999").toBase64())));
    EXPECT_THAT(store->results, ElementsAre(engine::PurchaseProcessingResult::Pending));
    EXPECT_TRUE(Dialog().IsShown()) << "Still waiting";

    // Started without the dialog, which is still locked by the first purchase.
    StoreManager::Get().PurchaseProduct(*Item(62), "999");
    EXPECT_EQ(StoreManager::Get().PendingTransactionCount(), 2);
    EXPECT_THAT(store->confirmed, IsEmpty());

    // The answer names no item. It belongs to the oldest open purchase, so the order of answers is
    // all that links them.
    Feed("$transactionFail|isRealMoney:True|errorMessage:RECEIPT_REFUSED");
    Frames(3);
    EXPECT_THAT(store->confirmed, IsEmpty()) << "A refused purchase stays unconfirmed";
    EXPECT_THAT(Texts(), testing::Contains("The purchase failed: The store's receipt was refused."));
    // The prompt has to be dismissed before the second answer is fed.
    Do("click text:OK");
    Feed("$transactionCompleted|isRealMoney:True");
    Frames(3);
    EXPECT_THAT(store->confirmed, ElementsAre("avatarlanternfox")) << "The answer closes the older purchase left";
    EXPECT_EQ(StoreManager::Get().PendingTransactionCount(), 0);
}

// The store may hand back a purchase whose item the account already holds. It must be ended there,
// or the server would be asked to grant it again.
TEST_F(Store, APurchaseOfAnItemAlreadyOwnedCompletesAtTheStoreWithoutTellingTheServer) {
    StartShop();
    Feed("$add|id:62|t:MARKET_ITEM|dr:ownedMarketItems|q:1");
    StoreManager::Get().Initialise({}, {});
    StoreManager::Get().PurchaseProduct(*Item(62), "999");
    // Complete instead of Pending: no answer from the server is awaited, so nothing has to be
    // confirmed later.
    EXPECT_THAT(store->results, ElementsAre(engine::PurchaseProcessingResult::Complete));
    EXPECT_THAT(Sent(), IsEmpty());
}

// Money must fail with a clear message when the device has no store, and that failure must not
// stand in the way of a purchase with coins afterwards.
TEST_F(Store, OnADesktopCoinsAndGemsWorkAndMoneyFailsAsUnavailable) {
    StartShop(false);
    Open(5);
    Do("click text:\"Pay with money\"");
    Frames(2);
    EXPECT_THAT(Texts(),
                testing::Contains("The purchase failed: Purchases with money are not available on this device."));
    EXPECT_FALSE(Dialog().IsShown());
    EXPECT_THAT(Sent(), IsEmpty());
    Do("click text:OK");

    Open(60);
    Do("await text:\"Pay in coins\"");
    Do("click text:\"Pay in coins\"");
    // The cost goes along with the command, taken from the price that was fed for item 60.
    EXPECT_THAT(Sent(), ElementsAre("buy|currency:COIN|itemId:60|cost:999"));
    EXPECT_FALSE(IsShown("text:\"Pay in coins\"")) << "The buttons are gone until the answer";
    EXPECT_TRUE(IsShown("PurchaseLayout.loadingPanel"));
    // Without isRealMoney the answer concerns the coin purchase that the dialog is waiting for,
    // and no store is involved.
    Feed("$transactionCompleted");
    Frames(3);
    EXPECT_FALSE(Dialog().IsShown());
}

// An ordinary failure closes the dialog and opens a prompt. A duplicate transaction does neither,
// but the dialog must be usable again, since no answer from the server will come to unlock it.
TEST_F(Store, AFailureOfTheStoreShowsItsMessageButADuplicateOneOnlyUnlocksTheDialog) {
    StartShop();
    store->failure = PurchaseFailureReason::UserCancelled;
    Open(5);
    Do("click text:\"Pay with money\"");
    Frames(2);
    EXPECT_THAT(Texts(), testing::Contains("The purchase failed: You cancelled the purchase."));
    EXPECT_FALSE(Dialog().IsShown());
    Do("click text:OK");

    store->failure = PurchaseFailureReason::DuplicateTransaction;
    Open(5);
    Do("click text:\"Pay with money\"");
    Frames(2);
    EXPECT_FALSE(GuiManager::Get().GetDialogManager()->isPromptShowed);
    ASSERT_TRUE(Dialog().IsShown());
    EXPECT_FALSE(Dialog().IsWaitingForServer());
    EXPECT_FALSE(IsShown("PurchaseLayout.loadingPanel"));
    // The button itself has to return, not only the waiting flag be cleared, or the player could
    // not try again.
    Do("await text:\"Pay with money\" 1");
    EXPECT_THAT(Sent(), IsEmpty());
}

// The code is read from the market's input field again when it is redeemed. If that field has
// become blank in the meantime nothing can be sent, so the dialog must not begin to wait for an
// answer.
TEST_F(Store, ACouponCodeThatCannotBeSentLeavesNoDialogLocked) {
    StartShop();
    Go(MessageType::GO_TO_SHOP);
    MarketLayout& locMarket = Find<MarketLayout>();
    // The spaces are there to be trimmed: the command must carry "tidegift" alone.
    locMarket.couponInput->text = "  tidegift ";
    Do("click MarketLayout.activateCouponButton");
    EXPECT_THAT(Sent(), ElementsAre("activateCoupon|serial:tidegift"));
    // The server accepts the code for item 61, which opens the dialog with its confirmation panel.
    Feed("$couponItem|marketItemId:61");
    Frames(2);
    ASSERT_TRUE(IsShown("PurchaseLayout.couponConfirmPanel"));

    // Blank once trimmed, although the field is not empty.
    locMarket.couponInput->text = "   ";
    Do("click text:Redeem");
    Frames(2);
    EXPECT_THAT(Sent(), IsEmpty());
    EXPECT_FALSE(Dialog().IsWaitingForServer());
    EXPECT_FALSE(Dialog().IsShown());
    EXPECT_THAT(Texts(), testing::Contains(
                             "The purchase failed: This coupon code cannot be sent. Type it again on the market."));
}

// Texts from the server can contain markup. They must appear letter by letter, tags included, and
// must not be rendered as formatting.
TEST_F(Store, TheServersOwnWordsForARefusalAreShownAsTheyStand) {
    StartShop();
    Go(MessageType::GO_TO_SHOP);
    Feed("$couponNotValid|reason:<b>Spent</b> already");
    Frames(2);
    EXPECT_THAT(Texts("MarketLayout.errorPanelLayout").join('\n').toStdString(),
                testing::HasSubstr("<b>Spent</b> already"));

    Open(60);
    Do("await text:\"Pay in coins\"");
    Do("click text:\"Pay in coins\"");
    // This refusal is no key of the text tables, so it is put behind the usual opening words
    // unchanged.
    Feed("$transactionFail|errorMessage:<color=red>No</color>");
    Frames(2);
    EXPECT_THAT(Texts(), Contains("The purchase failed: <color=red>No</color>"));
    // A key is still put into words.
    Do("click text:OK");
    // The failure before has closed the dialog, so it is opened afresh for the second refusal.
    Open(60);
    Do("click text:\"Pay in coins\"");
    Feed("$transactionFail|errorMessage:MARKET_TRANSACTION_USER_CANCELLED");
    Frames(2);
    EXPECT_THAT(Texts(), Contains("The purchase failed: You cancelled the purchase."));
}

// The quantity stays between 1 and 9999 whether it is typed or changed by the buttons. Text that
// is no number counts as 1, as does an empty field.
TEST_F(Store, TheChestQuantityIsClampedAndItsTotalDoesNotOverflow) {
    StartShop();
    Open(MarketItem::MARKET_ITEM_ID_BLUE_CHEST);
    ChestPurchaseElement& locChests = Find<ChestPurchaseElement>();
    const std::pair<const char*, int> locTyped[]{{"0", 1}, {"12000", 9999}, {"abc", 1}, {"", 1}, {"7", 7}};
    for (const auto& [locText, locQuantity] : locTyped) {
        // Assigning the text runs the clamping at once, so no frame is needed before the quantity
        // is read.
        locChests.chestQuantityInputField->text = locText;
        EXPECT_EQ(locChests.selectedQuantity, locQuantity) << locText;
        // The field is written back too: after "12000" it reads "9999", so the player sees the
        // amount that would be bought.
        EXPECT_EQ(*locChests.chestQuantityInputField->text, QString::number(locQuantity));
    }
    locChests.chestQuantityInputField->text = "9999";
    // Already at the upper limit, so the button must leave the quantity alone.
    Do("click ChestPurchaseElement.increaseChestAmountButton");
    EXPECT_EQ(locChests.selectedQuantity, 9999);
    // 250,000 coins a chest, 9,999 times, is beyond 32 bits: wrapped round, the total would look affordable.
    EXPECT_EQ(locChests.coinPriceText->text(), "2499750000");
    // In 32 bits the total would wrap to -1795217296, which is below the 1000 coins of the account
    // and would enable the button.
    EXPECT_FALSE(locChests.GetCoinPurchaseButton()->interactable);

    locChests.chestQuantityInputField->text = "1";
    Do("click ChestPurchaseElement.decreaseChestAmountButton");
    EXPECT_EQ(locChests.selectedQuantity, 1);
    locChests.chestQuantityInputField->text = "3";
    Do("click text:\"Pay in gems\"");
    Frames(2);
    EXPECT_THAT(Sent(), IsEmpty()) << "150 gems are needed, and the account has 50";
    // Asking for more gems than the account has leads to the gem shop, and no command goes out.
    EXPECT_TRUE(GuiManager::Get().GetGemPurchasePanelLayout()->IsShown());
    EXPECT_THAT(Texts("GemPurchasePanelLayout"), testing::Contains("You need more gems"));
}

// The shine is a separate item that is made for a pack, placed in its dock and shown with a delay.
// The test follows one such item from its making to its replacement.
TEST_F(Store, AGemPackShinesWithTheShineOfItsReferenceAMomentAfterItShows) {
    StartShop();
    GemPurchasePanelLayout& locShop = *GuiManager::Get().GetGemPurchasePanelLayout();
    locShop.Show(false, nullptr);
    Frames(2);
    QMap<QString, GemMarketItemLayout*> locTiles;
    // The list may hold tiles of other types or without an item, and those are passed over.
    for (MarketItemLayout* locTile : std::as_const(locShop.marketItemLayouts))
        if (auto* locPack = qobject_cast<GemMarketItemLayout*>(locTile); locPack && locPack->GetMarketItem())
            locTiles.insert(locPack->GetMarketItem()->reference, locPack);
    // Checked before the tiles are looked up by name, because operator[] on the map would quietly
    // add a null entry for a missing one.
    ASSERT_EQ(locTiles.size(), 4);
    EXPECT_FALSE(locTiles["GemPouch"]->GetGemAnimation()) << "The smallest pack has no shine";
    // The guarded pointer becomes null when the item is destroyed, which is what lets the test
    // tell a deleted shine from a hidden one.
    const QPointer<QQuickItem> locShine = locTiles["GemHoard"]->GetGemAnimation();
    ASSERT_TRUE(locShine);
    EXPECT_EQ(locShine->parentItem(), locTiles["GemHoard"]->animationDock);
    Wait(1.05);
    EXPECT_TRUE(locShine->isVisible());

    // A change of the pack makes its shine again: the old one goes.
    Feed("$set|id:103|usdPrice:4999|t:MARKET_ITEM");
    Frames(2);
    EXPECT_FALSE(locShine);
    // Asked for anew, as the pointer kept above belonged to the shine that has gone.
    EXPECT_TRUE(locTiles["GemHoard"]->GetGemAnimation());
    EXPECT_THAT(TakeLog(), IsEmpty());
}

// The cases fit two and a half gems for each cent after one cent is added: 199 becomes 200 and
// gives 500, and 1999 gives 5000. A price of 0 gives 2, the whole part of 2.5, and the -1 of a
// missing price gives 0.
TEST(GemPacks, TheBaseAmountFollowsTheDollarPrice) {
    const std::pair<int, int> locCases[]{{199, 500}, {399, 1000}, {0, 2}, {-1, 0}, {1999, 5000}};
    for (const auto& [locUsd, locBase] : locCases)
        EXPECT_EQ(GemMarketItemLayout::BaseAmount(locUsd), locBase) << locUsd;
}

} // namespace
