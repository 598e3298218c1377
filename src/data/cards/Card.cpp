/*
 * Holds a card's costs and derives its colours, copy limit and sort order from them. The
 * constructor fills the cost table with zeros, SetCost then changes it, and the sums and counts
 * walk it in key order. Texts are looked up by keys built from the id, so a name follows the
 * current language, while referenceName is fixed at construction. CanDeckIn turns the key found by
 * RefusalKey into a message.
 */
#include "data/cards/Card.h"

#include "app/ApplicationManager.h"
#include "data/ColorUtils.h"
#include "data/cards/CardTextUtils.h"
#include "data/localisation/LocalisationManager.h"
#include "data/localisation/Localise.h"
#include "data/records/Deck.h"
#include "data/rooms/DeckRooms.h"
#include "data/store/DataManager.h"
#include "engine/text/Convert.h"

#include <numeric>

namespace Kestrom {
namespace {

QString NameKey(qint64 parId) {
    return QString::number(parId) + ".cardName";
}

// One shared table with a zero for each currency up to yellow. LandCost and IsMultiColor start
// from find(), which would give end() and so an empty range if the key were absent.
const CostTable& FreeCosts() {
    static const CostTable COSTS = [] {
        CostTable locCosts;
        for (int locCurrency = 0; locCurrency <= int(Currency::yellow); ++locCurrency)
            locCosts.insert(Currency(locCurrency), 0);
        return locCosts;
    }();
    return COSTS;
}

qint64 LandCost(const Card& parCard) {
    return std::accumulate(parCard.costs.find(Currency::human), parCard.costs.end(), qint64(0));
}

/// Why one more copy does not fit; empty when it does.
QString RefusalKey(const Card& parCard, const DataRoomDeck& parDeckRoom, int parMaxDeckSize) {
    // A full deck is reported first, even when the copy limit is reached as well.
    if (parDeckRoom.GetSize() >= parMaxDeckSize)
        return "DECK_LIMIT_MESSAGE";
    int locCopies = 0;
    // Copies are matched by id, which a gold card shares with its plain one: 1 plain and 2 gold
    // count as 3.
    for (const Item& locItem : parDeckRoom.GetItems())
        if (locItem.card->id == parCard.id)
            locCopies += locItem.count;
    if (locCopies < parCard.GetMaxOccurence())
        return {};
    return parCard.rarity == ItemRarity::LEGENDARY ? "LEGENDARY_CARD_LIMIT_MESSAGE" : "CARD_LIMIT_MESSAGE";
}

} // namespace

// The localisation manager must exist before any card is made.
Card::Card(qint64 parId) : Data(parId), costs(FreeCosts()) {
    referenceName = engine::Require(ApplicationManager::localisationManager, "localisation manager")
                        .GetForcedLocalisedValue(NameKey(parId));
}

QString Card::GetName() const {
    return Localise(NameKey(id));
}

QString Card::GetText() const {
    return Localise(QString::number(id) + ".cardText");
}

QString Card::GetShownName() const {
    return GetName().replace(R"(\!)", "!");
}

void Card::SetCost(Currency parCurrency, const QString& parValue) {
    if (parValue.isEmpty())
        return;
    // A reference into the table, so "2" followed by "1" leaves 3, and an invalid text leaves the
    // cost as it was.
    int& locCost = costs[parCurrency];
    if (const auto locNumber = engine::TryParse<int>(parValue))
        locCost += *locNumber;
    else if (parValue == CardTextUtils::VARYING_PROPERTY_STRING)
        locCost = CardTextUtils::VARYING_VALUE;
    else
        engine::Log::Error("Invalid cost: " + parValue + " " + engine::EnumName(parCurrency));
    // A varying cost is -2 and adds no colour. Each call that ends with a positive cost appends
    // one, so a currency set twice is listed twice.
    if (locCost > 0 && ColorUtils::IsCardColor(parCurrency))
        costColors.append(ColorUtils::ConvertToCardColor(parCurrency));
}

int Card::GetEstimatedCost(const CostTable& parCosts) {
    return std::accumulate(parCosts.begin(), parCosts.end(), 0);
}

QList<CardColor> Card::GetColors() const {
    return costColors.isEmpty() ? QList{CardColor::human} : costColors;
}

bool Card::IsMultiColor() const {
    // Counts positive costs from green onwards in key order: green 1 and blue 2 make two, hence
    // multicolour. A varying cost is not counted.
    return std::count_if(costs.find(Currency::green), costs.end(), [](int parCost) { return parCost > 0; }) > 1;
}

int Card::GetMaxOccurence() const {
    return rarity == ItemRarity::LEGENDARY ? Deck::MAX_LEGENDAY_OCCURENCE : Deck::MAX_CARD_OCCURENCE;
}

bool Card::CanDeckIn(const DataRoomDeck* parDeckRoom, bool parIsSilent, int parMaxDeckSize) const {
    const QString locRefusal = RefusalKey(*this, engine::Require(parDeckRoom, "deck room"), parMaxDeckSize);
    if (!locRefusal.isEmpty() && !parIsSilent) {
        const QString locMessage = Localise(locRefusal, parMaxDeckSize);
        engine::Log::Info(locMessage);
        emit DataManager::Get().onMessageToDisplay(locMessage);
    }
    return locRefusal.isEmpty();
}

int Card::CompareCard(const Card* parX, const Card* parY) {
    // Each later criterion matters only when those before it are equal. Names are compared in the
    // current language, so the order can change with it.
    if (const int locByColor = int(parX->color) - int(parY->color))
        return locByColor;
    if (const int locByQuorin = parX->costs[Currency::quorin] - parY->costs[Currency::quorin])
        return locByQuorin;
    if (const int locByLands = int(LandCost(*parX) - LandCost(*parY)))
        return locByLands;
    if (const int locByName = parX->GetName().compare(parY->GetName()))
        return locByName;
    // Plain and gold variants of one card tie up to here. With a gold first card and a plain
    // second one this is 0 - 1, so gold comes first.
    return parY->IsGold() - parX->IsGold();
}

int Card::CompareCard(const Item& parX, const Item& parY) {
    return CompareCard(parX.card, parY.card);
}

} // namespace Kestrom
