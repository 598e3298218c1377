/*
 * Sells the market items, redeems coupons and opens chests. The offers built in the constructor
 * are the one price list: sign-in sends them to the client, and each purchase is compared with
 * them. Buy, ConfirmRealMoney and ConfirmCoupon make their own checks and then share Grant, which
 * hands over the item without asking for payment. Chest counts, owned items, cosmetics, used
 * coupons and the card open to a reroll live in the account's extra data, while coins and gems are
 * account fields.
 */
#include "standin/world/ShopArea.h"

#include "standin/world/DailyArea.h"
#include "standin/world/ProfileArea.h"
#include "standin/world/Records.h"
#include "standin/world/RiridudArea.h"

#include <QJsonArray>

namespace standin {
namespace {

// These ids tie the offers in the constructor to the branches of Grant, so both have to use the
// same constant.
constexpr qint64 BLUE_CHEST = 1;
constexpr qint64 CORE_SET = 5;
constexpr qint64 ONE_MONTH_ANNUITY = 45;
constexpr qint64 PINK_CHEST = 49;
constexpr qint64 POUCH_BASIC = 188;
constexpr qint64 POUCH_FULL = 189;
constexpr qint64 STARTER_BUNDLE = 110;
constexpr int BLUE_CHEST_CARDS = 5;

/// Gems that a pack gives.
const QMap<qint64, int> GEM_PACKS{{100, 500}, {101, 1100}, {102, 2400}, {103, 6500}};
/// The cosmetic items on sale, by market item: their record type, their room and their id.
const QMap<qint64, std::tuple<QString, QString, qint64>> COSMETICS{
    {60, {"AVATAR", "avatars", 1}},      {61, {"AVATAR", "avatars", 2}},      {62, {"AVATAR", "avatars", 5}},
    {70, {"CARD_BACK", "cardBacks", 1}}, {71, {"CARD_BACK", "cardBacks", 3}}, {80, {"ORB", "orbs", 2}},
    {90, {"WELL", "wells", 1}},
};
// The position in this list fixes the id of the chest record, 900 plus the index: BLUE is 900,
// ORANGE 901, PINK 902. A new type belongs at the end, or the ids of the others shift.
const QStringList CHEST_TYPES{"BLUE", "ORANGE", "PINK"};
const QMap<QString, int> FIRST_CHESTS{{"BLUE", 3}, {"ORANGE", 1}, {"PINK", 2}};

// Writes ids in brackets, such as [3,7]; an empty list gives [].
QString IdList(const QList<qint64>& parIds) {
    QStringList locTexts;
    for (const qint64 locId : parIds)
        locTexts.append(QString::number(locId));
    return "[" + locTexts.join(',') + "]";
}

QString Failure(const QString& parKey, bool parIsRealMoney = false) {
    return Line("$transactionFail", Named("isRealMoney", parIsRealMoney ? "True" : "False"),
                Named("errorMessage", parKey));
}

QString Success(bool parIsRealMoney = false) {
    return Line("$transactionCompleted", Named("isRealMoney", parIsRealMoney ? "True" : "False"));
}

} // namespace

const QMap<QString, qint64> ShopArea::COUPONS{{"TIDEGIFT", 61}, {"CORALKEY", 71}};

// A seed of 0 counts as no seed: the generator then starts from a random value, and chests differ
// from one start to the next. Another seed repeats the same draws for the same order of commands.
ShopArea::ShopArea(StandIn& parServer)
    : Area(parServer),
      chance(parServer.settings.seed ? parServer.settings.seed : QRandomGenerator::global()->generate()) {
    // A currency missing from an item's prices means that the item cannot be had for it. Each id
    // may stand here only once, as PriceOf stops at the first match.
    offers = {
        {BLUE_CHEST, {{"COIN", 150}, {"GEM", 50}}, -1, 6},
        {CORE_SET, {{"GEM", 900}, {"USD", 1999}, {"EUR", 1899}}, 1},
        {ONE_MONTH_ANNUITY, {{"USD", 499}, {"EUR", 499}}, 2},
        {PINK_CHEST, {{"GEM", 120}}, -1, 2},
        {POUCH_BASIC, {{"COIN", 5000}, {"GEM", 400}}, -1, 3},
        {POUCH_FULL, {{"GEM", 1200}, {"USD", 1499}, {"EUR", 1399}}, 3},
        {60, {{"COIN", 2000}, {"GEM", 200}}, -1, 1},
        {61, {{"GEM", 350}}},
        {62, {{"GEM", 800}, {"USD", 999}, {"EUR", 949}}},
        {70, {{"COIN", 1200}}},
        {71, {{"GEM", 300}}, -1, 4},
        {80, {{"COIN", 2000}, {"GEM", 300}}, -1, 5},
        {90, {{"COIN", 1500}}},
        {100, {{"USD", 199}, {"EUR", 199}}},
        {101, {{"USD", 399}, {"EUR", 399}}},
        {102, {{"USD", 799}, {"EUR", 749}}},
        {103, {{"USD", 1999}, {"EUR", 1899}}},
        {STARTER_BUNDLE, {{"USD", 299}, {"EUR", 299}}},
        {RiridudArea::KEY_ITEM, {{"COIN", 500}, {"GEM", 80}}},
    };
    server.On("buy", std::bind_front(&ShopArea::Buy, this));
    server.On("buyChests", std::bind_front(&ShopArea::BuyChests, this));
    server.On("googlePlayConfirmPurchase", std::bind_front(&ShopArea::ConfirmRealMoney, this));
    server.On("activateCoupon", std::bind_front(&ShopArea::ActivateCoupon, this));
    server.On("confirmCoupon", std::bind_front(&ShopArea::ConfirmCoupon, this));
    server.On("openChest", std::bind_front(&ShopArea::OpenChest, this));
    server.On("rerollChestCard", std::bind_front(&ShopArea::RerollCard, this));
}

void ShopArea::OnSignIn(Connection& parClient, Account& parAccount) {
    for (const Offer& locOffer : std::as_const(offers)) {
        // The currency becomes the field name: the COIN price of the blue chest goes out as
        // coinPrice with the value 150.
        for (const auto& [locCurrency, locPrice] : locOffer.prices.asKeyValueRange())
            parClient.Send(SetLine("MARKET_ITEM", locOffer.id, locCurrency.toLower() + "Price", ToText(locPrice)));
        parClient.Send(SetLine("MARKET_ITEM", locOffer.id, "sliderPosition", ToText(locOffer.sliderPosition)));
        parClient.Send(SetLine("MARKET_ITEM", locOffer.id, "promotedPosition", ToText(locOffer.promotedPosition)));
    }
    // The first chests are given once. The test is whether the entry exists, not how many chests
    // are left, so an account that has opened them all gets no second gift.
    if (!parAccount.extra.contains("chests")) {
        QJsonObject locChests;
        for (const auto& [locType, locCount] : FIRST_CHESTS.asKeyValueRange())
            locChests[locType] = locCount;
        parAccount.extra["chests"] = locChests;
    }
    for (qsizetype locIndex = 0; locIndex < CHEST_TYPES.size(); ++locIndex)
        parClient.Send(RecordLine(
            "CHEST", 900 + locIndex, "chests",
            {{"chestType", CHEST_TYPES[locIndex]}, {"count", ToText(ChestCount(parAccount, CHEST_TYPES[locIndex]))}}));
    for (const QJsonValue locItem : parAccount.extra["ownedItems"].toArray())
        parClient.Send(RecordLine("MARKET_ITEM", locItem.toInteger(), "ownedMarketItems"));
    // Adds the cosmetics that the account has without having bought them, so that the client shows
    // them as owned too. Items in ownedItems were sent by the loop before and are skipped.
    for (const qint64 locItem : COSMETICS.keys())
        if (!parAccount.extra["ownedItems"].toArray().contains(QJsonValue(locItem)) && Owns(parAccount, locItem))
            parClient.Send(RecordLine("MARKET_ITEM", locItem, "ownedMarketItems"));
    // Each stored entry carries its type, id and room, so the record can be made again without a
    // look at the market tables.
    for (const QJsonValue locCosmetic : parAccount.extra["cosmetics"].toArray()) {
        const QJsonObject locEntry = locCosmetic.toObject();
        parClient.Send(
            RecordLine(locEntry["type"].toString(), locEntry["id"].toInteger(), locEntry["room"].toString()));
    }
}

// Returns -1 both for an unknown item and for an item not sold in that currency.
int ShopArea::PriceOf(qint64 parItemId, const QString& parCurrency) const {
    for (const Offer& locOffer : offers)
        if (locOffer.id == parItemId)
            return locOffer.prices.value(parCurrency, -1);
    return -1;
}

// A type without an entry, or an account without chests, reads as 0.
int ShopArea::ChestCount(const Account& parAccount, const QString& parType) const {
    return parAccount.extra["chests"].toObject().value(parType).toInt();
}

// Stores the count and tells the client in one step. The type has to be in CHEST_TYPES: for
// another one indexOf gives -1, and the line would name record 899.
void ShopArea::SetChestCount(Account& parAccount, const QString& parType, int parCount) {
    QJsonObject locChests = parAccount.extra["chests"].toObject();
    locChests[parType] = parCount;
    parAccount.extra["chests"] = locChests;
    server.SendTo(parAccount.id, SetLine("CHEST", 900 + CHEST_TYPES.indexOf(parType), "count", ToText(parCount)));
}

// Chests, gem packs and Riridud keys never count as owned, because Grant does not put them into
// ownedItems. That is what lets them be bought again and again.
bool ShopArea::Owns(const Account& parAccount, qint64 parItemId) const {
    if (parAccount.extra["ownedItems"].toArray().contains(QJsonValue(parItemId)))
        return true;
    // A cosmetic that every account has from the start is not for sale to it either.
    if (!COSMETICS.contains(parItemId))
        return false;
    const auto& [locType, locRoom, locId] = COSMETICS[parItemId];
    return server.Get<ProfileArea>().Owns(parAccount, locType, locId);
}

// Does not look at the balance and takes gems for each currency other than COIN, so callers have
// to check both first.
void ShopArea::Spend(Account& parAccount, const QString& parCurrency, qint64 parAmount) {
    const QString locField = parCurrency == "COIN" ? "coins" : "gems";
    server.SetField(parAccount, locField, ToText(parAccount.Number(locField) - parAmount));
}

// Keeps the room next to the type and id, as sign-in reads it from there. A new type of cosmetic
// needs its room in this map.
void ShopArea::AddCosmetic(Account& parAccount, const QString& parType, qint64 parId) {
    static const QMap<QString, QString> ROOMS{
        {"AVATAR", "avatars"}, {"CARD_BACK", "cardBacks"}, {"ORB", "orbs"}, {"WELL", "wells"}, {"EMOTE", "emotes"}};
    QJsonArray locCosmetics = parAccount.extra["cosmetics"].toArray();
    locCosmetics.append(QJsonObject{{"type", parType}, {"room", ROOMS[parType]}, {"id", parId}});
    parAccount.extra["cosmetics"] = locCosmetics;
    server.SendTo(parAccount.id, RecordLine(parType, parId, ROOMS[parType]));
}

// Gives an item and records it, whatever way it was paid for. Gem packs, keys and single chests
// are used up at once: they return early, so they neither enter ownedItems nor reach onGrant. The
// other items become owned for good. An item that fits none of the later branches, such as
// CORE_SET, brings just the ownership and what onGrant adds.
void ShopArea::Grant(Account& parAccount, qint64 parItemId) {
    if (GEM_PACKS.contains(parItemId))
        return server.SetField(parAccount, "gems", ToText(parAccount.Number("gems") + GEM_PACKS[parItemId]));
    if (parItemId == RiridudArea::KEY_ITEM)
        return server.Get<RiridudArea>().GiveKey(parAccount);
    if (parItemId == BLUE_CHEST || parItemId == PINK_CHEST) {
        const QString locType = parItemId == BLUE_CHEST ? "BLUE" : "PINK";
        return SetChestCount(parAccount, locType, ChestCount(parAccount, locType) + 1);
    }
    QJsonArray locOwned = parAccount.extra["ownedItems"].toArray();
    locOwned.append(parItemId);
    parAccount.extra["ownedItems"] = locOwned;
    server.SendTo(parAccount.id, RecordLine("MARKET_ITEM", parItemId, "ownedMarketItems"));
    if (COSMETICS.contains(parItemId)) {
        const auto& [locType, locRoom, locId] = COSMETICS[parItemId];
        AddCosmetic(parAccount, locType, locId);
    } else if (parItemId == STARTER_BUNDLE) {
        server.SetField(parAccount, "gems", ToText(parAccount.Number("gems") + 800));
        SetChestCount(parAccount, "BLUE", ChestCount(parAccount, "BLUE") + 2);
    } else if (parItemId == POUCH_BASIC || parItemId == POUCH_FULL) {
        const bool locIsFull = parItemId == POUCH_FULL;
        SetChestCount(parAccount, "BLUE", ChestCount(parAccount, "BLUE") + (locIsFull ? 10 : 3));
        if (locIsFull)
            SetChestCount(parAccount, "PINK", ChestCount(parAccount, "PINK") + 1);
        server.SetField(parAccount, "coins", ToText(parAccount.Number("coins") + (locIsFull ? 3000 : 1000)));
    } else if (parItemId == ONE_MONTH_ANNUITY) {
        server.SetField(parAccount, "oneMonthAnnuityDaysLeft", "30");
    }
    // The hook is optional and comes last, so it finds the account with the item already in it.
    if (onGrant)
        onGrant(parAccount, parItemId);
}

// Runs through all checks before it touches the account, so a failed purchase costs nothing and
// gives nothing. Success is sent last, after the lines with the new balance and the item.
void ShopArea::Buy(Connection& parClient, Account& parAccount, const Command& parCommand) {
    const QString locCurrency = parCommand.Text("currency");
    const qint64 locItem = parCommand.Number("itemId");
    const int locPrice = PriceOf(locItem, locCurrency);
    // Items priced in USD or EUR are refused here even though PriceOf finds a price, since Spend
    // knows only coins and gems. Those go through ConfirmRealMoney.
    if ((locCurrency != "COIN" && locCurrency != "GEM") || locPrice < 0)
        return parClient.Send(Failure("MARKET_TRANSACTION_PRODUCT_UNAVAILABLE"));
    // The client names the price that it showed. If that differs from the offer, the purchase
    // stops, so that nobody pays an amount they did not see.
    if (parCommand.Number("cost") != locPrice)
        return parClient.Send(Failure("PRICE_CHANGED"));
    if (Owns(parAccount, locItem))
        return parClient.Send(Failure("ITEM_ALREADY_OWNED"));
    if (parAccount.Number(locCurrency == "COIN" ? "coins" : "gems") < locPrice)
        return parClient.Send(Failure(locCurrency == "COIN" ? "NOT_ENOUGH_COINS" : "NOT_ENOUGH_GEMS"));
    Spend(parAccount, locCurrency, locPrice);
    Grant(parAccount, locItem);
    parClient.Send(Success());
}

// Buys several chests of one type in one go. It sets the count itself instead of calling Grant, so
// the client gets one line with the new total rather than one for each chest.
void ShopArea::BuyChests(Connection& parClient, Account& parAccount, const Command& parCommand) {
    const QString locType = parCommand.Text("type");
    const QString locCurrency = parCommand.Text("currency");
    const qint64 locQuantity = parCommand.Number("quantity");
    // A type other than BLUE or PINK becomes item -1, which no offer has. Its price is then -1 and
    // the purchase is refused, so orange chests cannot be bought.
    const int locUnit = PriceOf(locType == "BLUE" ? BLUE_CHEST : locType == "PINK" ? PINK_CHEST : -1, locCurrency);
    if (locUnit < 0 || locQuantity < 1 || (locCurrency != "COIN" && locCurrency != "GEM"))
        return parClient.Send(Failure("MARKET_TRANSACTION_PRODUCT_UNAVAILABLE"));
    // The cost sent by the client is for the whole quantity: 4 blue chests at 150 coins have to
    // come with 600.
    const qint64 locCost = locUnit * locQuantity;
    if (parCommand.Number("cost") != locCost)
        return parClient.Send(Failure("PRICE_CHANGED"));
    if (parAccount.Number(locCurrency == "COIN" ? "coins" : "gems") < locCost)
        return parClient.Send(Failure(locCurrency == "COIN" ? "NOT_ENOUGH_COINS" : "NOT_ENOUGH_GEMS"));
    Spend(parAccount, locCurrency, locCost);
    SetChestCount(parAccount, locType, ChestCount(parAccount, locType) + int(locQuantity));
    parClient.Send(Success());
}

// Compares three things before it grants: the account id, the item id in front of the first | of
// the decoded payload, and the price in the offers. A payload that begins with 101| fits itemId
// 101. Coins and gems are not charged, so Spend is not called.
void ShopArea::ConfirmRealMoney(Connection& parClient, Account& parAccount, const Command& parCommand) {
    // A sandbox receipt carries the client's own payload: the item and the price that it showed.
    const QString locPayload = QString::fromUtf8(QByteArray::fromBase64(parCommand.Text("receipt").toLatin1()));
    const qint64 locItem = parCommand.Number("itemId");
    const QString locCurrency = parCommand.Text("currency");
    if (parCommand.Number("accountId") != parAccount.id || locPayload.section('|', 0, 0).toLongLong() != locItem ||
        PriceOf(locItem, locCurrency) != parCommand.Number("cost"))
        return parClient.Send(Failure("RECEIPT_REFUSED", true));
    Grant(parAccount, locItem);
    parClient.Send(Success(true));
}

// Only shows what the coupon would bring. Nothing is marked as used until ConfirmCoupon, which
// therefore repeats the checks.
void ShopArea::ActivateCoupon(Connection& parClient, Account& parAccount, const Command& parCommand) {
    // Serials are compared in upper case, so tidegift finds TIDEGIFT. The keys of COUPONS have to
    // be upper case for this to work.
    const QString locSerial = parCommand.Text("serial").toUpper();
    if (!COUPONS.contains(locSerial))
        return parClient.Send(Line("$couponNotValid", Named("reason", "COUPON_INVALID")));
    if (parAccount.extra["usedCoupons"].toArray().contains(QJsonValue(locSerial)))
        return parClient.Send(Line("$couponNotValid", Named("reason", "COUPON_ALREADY_USED")));
    parClient.Send(Line("$couponItem", Named("marketItemId", COUPONS[locSerial])));
}

void ShopArea::ConfirmCoupon(Connection& parClient, Account& parAccount, const Command& parCommand) {
    const QString locSerial = parCommand.Text("serial").toUpper();
    QJsonArray locUsed = parAccount.extra["usedCoupons"].toArray();
    if (!COUPONS.contains(locSerial) || locUsed.contains(QJsonValue(locSerial)))
        return parClient.Send(Failure("COUPON_ALREADY_USED"));
    // The serial is stored in upper case, the form in which both coupon commands look it up, so
    // another spelling does not count as a new coupon.
    locUsed.append(locSerial);
    parAccount.extra["usedCoupons"] = locUsed;
    Grant(parAccount, COUPONS[locSerial]);
    parClient.Send(Success());
}

// Each fitting card has the same chance, and an empty rarity lets in each collectible card. If no
// card fits, the first card of byId is returned, which needs byId to hold at least one card.
qint64 ShopArea::RandomCard(const QString& parRarity) {
    QList<qint64> locCards;
    for (const CardInfo& locCard : server.cards.byId)
        if (locCard.isCollectible && (parRarity.isEmpty() || locCard.rarity == parRarity))
            locCards.append(locCard.id);
    return locCards.isEmpty() ? server.cards.byId.firstKey() : locCards[chance.bounded(int(locCards.size()))];
}

void ShopArea::OpenChest(Connection& parClient, Account& parAccount, const Command& parCommand) {
    const QString locType = parCommand.Text("type");
    // A chest that cannot be opened still gets an answer, a $chestOpening line with the type and
    // no contents.
    if ((locType != "BLUE" && locType != "PINK") || ChestCount(parAccount, locType) < 1)
        return parClient.Send(Line("$chestOpening", Named("type", locType)));
    SetChestCount(parAccount, locType, ChestCount(parAccount, locType) - 1);
    server.Get<DailyArea>().Progress(parAccount, "OPEN_CHESTS");
    if (locType == "BLUE") {
        QList<qint64> locCards;
        // The first four cards may be of any rarity and the fifth is asked for as RARE. Each draw
        // is made from the full set, so a chest can hold the same card twice.
        for (int locIndex = 0; locIndex < BLUE_CHEST_CARDS; ++locIndex)
            locCards.append(RandomCard(locIndex == BLUE_CHEST_CARDS - 1 ? "RARE" : QString()));
        // Marks one of the five drawn cards as gold. It is not an extra card, and the collection
        // counts it like the others.
        const QList<qint64> locGold{locCards[chance.bounded(BLUE_CHEST_CARDS)]};
        // The first card may be traded once for another.
        const QList<qint64> locRerollable{locCards.first()};
        for (const qint64 locCard : locCards)
            ++parAccount.collection[locCard];
        // There is room for one card only: opening another blue chest replaces it, and the chance
        // to trade the earlier card is gone.
        parAccount.extra["rerollable"] = locCards.first();
        // The collection goes out before the opening line, so the client already holds the cards
        // when it is told of them.
        parClient.Send(CardsLine("collection", parAccount.collection));
        return parClient.Send(Line("$chestOpening", Named("type", "BLUE"), Named("cardIds", IdList(locCards)),
                                   Named("goldCardIds", IdList(locGold)),
                                   Named("rerollCardIds", IdList(locRerollable))));
    }
    const qint64 locGold = RandomCard("EPIC");
    // bounded leaves out its upper limit: avatars are drawn from 0 to 5, card backs from 0 to 4
    // and orbs from 0 to 3.
    const qint64 locAvatar = chance.bounded(6), locCardBack = chance.bounded(5), locOrb = chance.bounded(4);
    AddCosmetic(parAccount, "AVATAR", locAvatar);
    AddCosmetic(parAccount, "CARD_BACK", locCardBack);
    AddCosmetic(parAccount, "ORB", locOrb);
    parClient.Send(Line("$chestOpening", Named("type", "PINK"), Named("goldCardIds", IdList({locGold})),
                        Named("avatarIds", IdList({locAvatar})), Named("orbIds", IdList({locOrb})),
                        Named("cardbackIds", IdList({locCardBack})), Named("wellIds", "[]"), Named("emoteIds", "[]")));
}

void ShopArea::RerollCard(Connection& parClient, Account& parAccount, const Command& parCommand) {
    const qint64 locOld = parCommand.Number("cardId");
    // Only the card remembered by the last blue chest can be traded; a request for another card
    // gets no answer.
    if (!parAccount.extra.contains("rerollable") || parAccount.extra["rerollable"].toInteger() != locOld)
        return;
    // Forgotten before the draw, so one chest allows one trade and the new card cannot be traded
    // on.
    parAccount.extra.remove("rerollable");
    qint64 locNew = RandomCard();
    // A draw of the old card would be no trade, so it is repeated until another card comes up.
    while (locNew == locOld && server.cards.byId.size() > 1)
        locNew = RandomCard();
    // The last copy takes its entry with it, so no count of 0 stays in the collection. With two
    // copies, one is left.
    if (--parAccount.collection[locOld] <= 0)
        parAccount.collection.remove(locOld);
    ++parAccount.collection[locNew];
    parClient.Send(CardsLine("collection", parAccount.collection));
    parClient.Send(Line("$chestCardRerolled", Named("cardId", locNew)));
}

} // namespace standin
