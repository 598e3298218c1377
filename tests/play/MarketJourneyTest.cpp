/*
 * Buys, redeems and browses in the market by clicks, then checks both ends: the commands that the
 * server received with their costs, and the account's fields after them. Each test starts with the
 * market already open, on a desktop and again on a small screen. A purchase goes from a tile to
 * the buy dialog, then to the server, whose answer closes the dialog, and the tests wait for that
 * before they read the account. Sums such as 500 coins left follow from the starting account of
 * 2500 coins and 600 gems.
 */
#include "data/records/Account.h"
#include "data/store/DataManager.h"
#include "economy/market/GemPurchasePanelLayout.h"
#include "economy/market/MarketItemLayout.h"
#include "economy/market/MarketLayout.h"
#include "economy/market/PurchaseLayout.h"
#include "economy/store/StoreManager.h"
#include "support/JourneyTest.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

/// The market by real clicks, on a desktop and on a small screen.
class MarketJourney : public test::JourneyTest, public testing::WithParamInterface<bool> {
protected:
    // The screen size is set before signing in, so that the client is laid out for it from the
    // start. On a small screen the shop button is reached through the folded menu, which must be
    // open before the click; the pause lets it settle.
    void SetUp() override {
        if (GetParam())
            UseSmallScreen();
        SignIn();
        if (GetParam()) {
            Do("click TopBarLayout.mobileMenuButton");
            Wait(1);
        }
        Do("click TopBarLayout.shopButton");
        AwaitState("ShopState");
        Do("await MarketLayout");
    }

    // Reads the server's account, not the client's copy, so it proves what was really charged.
    // What the client shows is checked separately by its texts.
    QString Field(const QString& parName) { return AccountOf("Maren").fields.value(parName); }

    /// Clicks a tile by its name and waits for the buy dialog's buttons.
    void OpenDialog(const QString& parItemName) {
        // The quotes keep a name with a space, such as "Moonstone Orb", together as one target.
        // The dialog is awaited before its loading panel is expected gone, since a dialog not yet
        // open has no panel either and that wait would end at once.
        Do("click text:\"" + parItemName + "\"");
        Do("await PurchaseLayout");
        Do("gone PurchaseLayout.loadingPanel");
    }

    // The tests read the account right after this, so they depend on the dialog staying up until
    // the server has answered.
    void AwaitDialogClosed() { Do("gone PurchaseLayout"); }
};

TEST_P(MarketJourney, AnItemIsBoughtWithCoinsWithGemsAndWithSandboxMoney) {
    Shot(GetParam() ? "journey-market-small" : "journey-market");
    // Every account starts with this avatar: it is shown as owned, and offers nothing to buy.
    Do("click text:Tidewarden");
    // Gives a dialog time to open by mistake; checked at once, its absence would prove nothing.
    Wait(1);
    EXPECT_FALSE(IsShown("PurchaseLayout"));
    OpenDialog("Moonstone Orb");
    Shot(GetParam() ? "journey-buy-dialog-small" : "journey-buy-dialog");
    Do("click text:\"Pay in coins\"");
    // While the server has not answered, the buttons are gone: nothing can be sent twice.
    EXPECT_FALSE(IsShown("text:\"Pay in coins\""));
    AwaitDialogClosed();
    ASSERT_EQ(Received("buy").size(), 1);
    EXPECT_EQ(Received("buy")[0].Text("cost"), "2000");
    // 2500 coins less the orb's 2000.
    EXPECT_EQ(Field("coins"), "500");
    AwaitText("500");

    OpenDialog("Gilded");
    Do("click text:\"Pay in gems\"");
    AwaitDialogClosed();
    EXPECT_EQ(Received("buy").size(), 2);
    EXPECT_EQ(Received("buy")[1].Text("currency"), "GEM");
    // 600 gems less the 300 that this item costs; the coins paid earlier do not touch this field.
    EXPECT_EQ(Field("gems"), "300");

    Do("click text:\"The whole archipelago\"");
    Do("await PurchaseLayout");
    Do("gone PurchaseLayout.loadingPanel");
    Do("click text:\"Pay with money\"");
    AwaitDialogClosed();
    const auto locConfirmations = Received("googlePlayConfirmPurchase");
    ASSERT_EQ(locConfirmations.size(), 1);
    EXPECT_EQ(locConfirmations[0].Text("cost"), "1999");
    EXPECT_EQ(locConfirmations[0].Text("currency"), "USD");
    EXPECT_EQ(Kestrom::StoreManager::Get().PendingTransactionCount(), 0) << "Closed by the server's answer";
    EXPECT_THAT(TakeLog(), IsEmpty());
}

TEST_P(MarketJourney, EveryItemOnSaleIsReachedThroughThePageOfItsKind) {
    // The featured page has room for six items; this avatar is none of them.
    EXPECT_FALSE(IsShown("text:Emberwitch"));
    // Pins the order of the tabs as well as their names, so a new kind of item has to be added
    // here too.
    EXPECT_THAT(Texts("MarketLayout.tabDock"),
                ElementsAre("Featured", "Chests", "Bundles", "Avatars", "Card backs", "Orbs", "Wells"));
    Do("click text:Avatars");
    Do("await text:Emberwitch");
    EXPECT_FALSE(IsShown("MarketFeaturePageLayout"));
    Shot(GetParam() ? "journey-market-page-small" : "journey-market-page");
    OpenDialog("Emberwitch");
    Do("click text:\"Pay in gems\"");
    AwaitDialogClosed();
    ASSERT_EQ(Received("buy").size(), 1);
    EXPECT_EQ(Received("buy")[0].Text("cost"), "350");
    // The page stays after the purchase, and marks the avatar as owned.
    const Kestrom::MarketLayout& locMarket = Find<Kestrom::MarketLayout>();
    EXPECT_EQ(locMarket.GetCurrentPage(), Kestrom::MarketItemType::AVATAR);
    // The page and the tile are looked up afresh on each try, since the purchase may rebuild them.
    // A missing key yields a null pointer, which counts as not ready yet instead of being
    // followed.
    Until([&] {
        const Kestrom::MarketPageLayout* locPage = locMarket.marketTabPages.value(Kestrom::MarketItemType::AVATAR);
        const Kestrom::MarketItemLayout* locTile = locPage ? locPage->marketItemLayouts.value(61) : nullptr;
        return locTile && locTile->isOwned && locTile->isVisible();
    });

    Do("click text:Wells");
    Do("await text:\"Coral Well\"");
    EXPECT_FALSE(IsShown("text:Emberwitch"));
    Do("click text:Featured");
    Do("await MarketFeaturePageLayout");
    // NONE is the value for the featured page, which belongs to no single kind of item.
    EXPECT_EQ(locMarket.GetCurrentPage(), Kestrom::MarketItemType::NONE);
    EXPECT_THAT(TakeLog(), IsEmpty());
}

TEST_P(MarketJourney, LackingGemsLeadsThroughTheGemShopAndBack) {
    // 100 gems are too few for the item's price of 300. The client is told of the change, so it
    // can see the lack by itself.
    server.SetField(AccountOf("Maren"), "gems", "100");
    OpenDialog("Gilded");
    Do("click text:\"Pay in gems\"");
    AwaitText("You need more gems");
    Do("gone GemPurchasePanelLayout.loadingScreen");
    Shot(GetParam() ? "journey-gem-shop-small" : "journey-gem-shop");
    // Every pack is seen whole beside the starter bundle, none cut by the edge of its row.
    const auto& locShop = Find<Kestrom::GemPurchasePanelLayout>();
    // The packs are the direct children of the scrolled content, so any other item placed there
    // would upset the count. Each right edge is converted to the scroll view's own coordinates
    // before it is compared with the view's width.
    const QList<QQuickItem*> locPacks = locShop.scrollContenTransform->childItems();
    EXPECT_EQ(locPacks.size(), 4);
    for (const QQuickItem* locPack : locPacks)
        EXPECT_LE(locPack->mapRectToItem(locShop.scrollView, locPack->boundingRect()).right(),
                  locShop.scrollView->width());
    // The client turned to the gem shop without asking the server to sell anything.
    EXPECT_TRUE(Received("buy").isEmpty());
    Do("click text:\"1,100\"");
    Do("gone GemPurchasePanelLayout");
    // The pack's 1100 gems on top of the 100 held. Buying the item then leaves 1200 - 300 = 900.
    EXPECT_EQ(Field("gems"), "1200");
    // The buy dialog opens again on the item that lacked gems.
    Do("await PurchaseLayout");
    Do("gone PurchaseLayout.loadingPanel");
    EXPECT_THAT(Texts("PurchaseLayout"), Contains("Gilded"));
    Do("click text:\"Pay in gems\"");
    AwaitDialogClosed();
    EXPECT_EQ(Field("gems"), "900");
    EXPECT_THAT(TakeLog(), IsEmpty());
}

TEST_P(MarketJourney, ACouponIsRedeemedAndAnUnknownOneIsRefused) {
    Fill("MarketLayout.couponInput", "nosuchcode");
    Do("click MarketLayout.activateCouponButton");
    AwaitText("Error: This coupon does not exist.");
    // The refusal on screen is awaited first, so the list holds at least this request when its
    // last entry is read.
    EXPECT_EQ(Received("activateCoupon").back().Text("serial"), "nosuchcode");

    Fill("MarketLayout.couponInput", "coralkey");
    // Return in the field does the same as the button clicked above.
    Do("key Return");
    Do("await PurchaseLayout.couponConfirmPanel");
    Shot(GetParam() ? "journey-coupon-small" : "journey-coupon");
    // Entering the code only opens this panel; the confirmation is sent by this second step.
    Do("click text:Redeem");
    AwaitDialogClosed();
    EXPECT_EQ(Received("confirmCoupon").size(), 1);
    EXPECT_EQ(Field("gems"), "600") << "A coupon costs nothing";
    // The card back that the coupon gave is promoted on the page.
    AwaitText("Owned");
    EXPECT_THAT(TakeLog(), IsEmpty());
}

TEST_P(MarketJourney, ChestsAreBoughtByTheQuantity) {
    OpenDialog("Tide chest");
    Fill("ChestPurchaseElement.chestQuantityInputField", "12000");
    // 12000 is cut down to the largest quantity, 9999. The field then takes 3 as usual, so an
    // excessive entry does not stick.
    EXPECT_EQ(Find<Kestrom::ChestPurchaseElement>().selectedQuantity, 9999);
    Fill("ChestPurchaseElement.chestQuantityInputField", "3");
    Shot(GetParam() ? "journey-chest-quantity-small" : "journey-chest-quantity");
    Do("click text:\"Pay in coins\"");
    AwaitDialogClosed();
    ASSERT_EQ(Received("buyChests").size(), 1);
    // The cost sent is for the whole order: 3 chests at 150 each.
    EXPECT_EQ(Received("buyChests")[0].Text("cost"), "450");
    EXPECT_EQ(Received("buyChests")[0].Text("quantity"), "3");
    Until([] {
        const auto* locChests =
            Kestrom::DataManager::Get().GetYouAccount()->GetAccountChest(Kestrom::AccountChest::ChestType::BLUE);
        // The client's own account is polled, as its update may arrive after the dialog has
        // closed. An account without chests of this type gives null, which means keep waiting.
        return locChests && locChests->count == 6;
    });
    EXPECT_THAT(TakeLog(), IsEmpty());
}

TEST_P(MarketJourney, EachFailureShowsItsMessageAndLetsThePlayerGoOn) {
    // The server knows of coins that the client does not.
    AccountOf("Maren").fields["coins"] = "10";
    // The field was written directly, without telling the client, which therefore still believes
    // in 2500 coins and sends the purchase. Through SetField the client would know of the 10
    // coins, and the server's refusal might not be reached.
    OpenDialog("Moonstone Orb");
    Do("click text:\"Pay in coins\"");
    AwaitText("The purchase failed: You do not have enough coins.");
    EXPECT_FALSE(IsShown("PurchaseLayout"));
    Do("click text:OK");

    Do("click text:Gilded");
    Do("await PurchaseLayout");
    Do("gone PurchaseLayout.loadingPanel");
    // Still the one refused purchase: opening a second dialog shows that the player can go on, and
    // sends nothing by itself.
    EXPECT_EQ(Received("buy").size(), 1);
    EXPECT_THAT(TakeLog(), IsEmpty());
}

// The function gives each run a readable name in place of an index; such names may hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Arrangements, MarketJourney, testing::Bool(),
                         [](const auto& parInfo) { return parInfo.param ? "SmallScreen" : "Desktop"; });

} // namespace
