/*
 * Handles deck building, and the making and breaking up of cards for dust. Deck commands work on
 * an Edit held for each account: "createDeck" or "editDeck" opens it, the commands in between
 * change it, and "saveDeck" writes it to the account. Without an open edit those in-between
 * commands do nothing. Craft, Disenchant and DisenchantExcess look up a Price, then go through
 * ChangeDust and ChangeCopies, which update the account and tell the client about the cards. Gold
 * copies live in the account's extra JSON, apart from the plain collection.
 */
#include "standin/world/CollectionArea.h"

#include "standin/world/Records.h"

#include <QJsonObject>

namespace standin {
namespace {

constexpr auto GOLD_COPIES = "goldCollection";

// JSON object keys are text, so card ids are turned back into numbers here. An account without
// gold copies gives an empty map.
CardCounts GoldOf(const Account& parAccount) {
    CardCounts locCounts;
    const QJsonObject locGold = parAccount.extra[GOLD_COPIES].toObject();
    for (auto locEntry = locGold.begin(); locEntry != locGold.end(); ++locEntry)
        locCounts[locEntry.key().toLongLong()] = locEntry.value().toInt();
    return locCounts;
}

// The nested object is a copy, so it has to be put back into extra for the change to stick.
void SetGold(Account& parAccount, qint64 parCardId, int parCount) {
    QJsonObject locGold = parAccount.extra[GOLD_COPIES].toObject();
    locGold[QString::number(parCardId)] = parCount;
    parAccount.extra[GOLD_COPIES] = locGold;
}

} // namespace

// In the order of Price's fields: a plain COMMON costs 40 dust and gives back 5, a gold one costs
// 400 and gives back 50.
const QList<CollectionArea::Price> CollectionArea::PRICES{{"COMMON", 40, 5, 400, 50},
                                                          {"RARE", 100, 20, 800, 100},
                                                          {"EPIC", 400, 100, 1600, 400},
                                                          {"LEGENDARY", 1600, 400, 3200, 1600}};

CollectionArea::CollectionArea(StandIn& parServer) : Area(parServer) {
    server.On("createDeck", std::bind_front(&CollectionArea::CreateDeck, this));
    server.On("editDeck", [this](Connection&, Account& parAccount, const Command& parCommand) {
        EditDeck(parAccount, parCommand);
    });
    server.On("deckIn", [this](Connection&, Account& parAccount, const Command& parCommand) {
        // A card that is not in the deck yet starts at 0, so the first "deckIn" makes it 1.
        if (Edit* locEdit = EditOf(parAccount))
            ++locEdit->deck.cards[parCommand.Number("cardId")];
    });
    server.On("deckIns", [this](Connection&, Account& parAccount, const Command& parCommand) {
        // An id may come more than once: "5;5;9" adds two copies of card 5 and one of card 9.
        if (Edit* locEdit = EditOf(parAccount))
            for (const QString& locId : parCommand.Text("cardIds").split(';', Qt::SkipEmptyParts))
                ++locEdit->deck.cards[locId.toLongLong()];
    });
    server.On("deckOut", [this](Connection&, Account& parAccount, const Command& parCommand) {
        Edit* locEdit = EditOf(parAccount);
        const qint64 locId = parCommand.Number("cardId");
        // value() looks without adding an entry, and the decrement runs only if there is a copy to
        // take. Going from 2 to 1 keeps the entry; going from 1 to 0 removes it, so that no card
        // is left with a count of 0.
        if (locEdit && locEdit->deck.cards.value(locId) > 0 && --locEdit->deck.cards[locId] == 0)
            locEdit->deck.cards.remove(locId);
    });
    server.On("clearDeck", [this](Connection&, Account& parAccount, const Command&) {
        if (Edit* locEdit = EditOf(parAccount))
            locEdit->deck.cards.clear();
    });
    server.On("nameDeck", [this](Connection&, Account& parAccount, const Command& parCommand) {
        if (Edit* locEdit = EditOf(parAccount))
            locEdit->deck.name = parCommand.Text("name").left(20);
    });
    server.On("saveDeck",
              [this](Connection& parClient, Account& parAccount, const Command&) { SaveDeck(parClient, parAccount); });
    server.On("cancelDeck", [this](Connection&, Account& parAccount, const Command&) { edits.erase(parAccount.id); });
    server.On("deleteDeck", [this](Connection&, Account& parAccount, const Command& parCommand) {
        DeleteDeck(parAccount, parCommand);
    });
    server.On("craftCard", std::bind_front(&CollectionArea::Craft, this));
    server.On("disenchantCard", std::bind_front(&CollectionArea::Disenchant, this));
    server.On("disenchantAllCardInExcess", [this](Connection& parClient, Account& parAccount, const Command&) {
        DisenchantExcess(parClient, parAccount);
    });
}

void CollectionArea::OnSignIn(Connection& parClient, Account& parAccount) {
    for (qint64 locId = 1; const Price& locPrice : PRICES)
        parClient.Send(RecordLine("DISENCHANT_INFO", locId++, "disenchant",
                                  {{"cardRarity", locPrice.rarity},
                                   {"craftValue", QString::number(locPrice.craft)},
                                   {"disenchantValue", QString::number(locPrice.disenchant)},
                                   {"goldCraftValue", QString::number(locPrice.goldCraft)},
                                   {"goldDisenchantValue", QString::number(locPrice.goldDisenchant)}}));
    // An account without gold copies gets no line at all. The lambda returns a QStringList, which
    // Line spreads into one part for each card: two gold copies of card 7 give
    // "$setQuantity|t:GOLD_CARD|dr:collection|7:2".
    if (const CardCounts locGold = GoldOf(parAccount); !locGold.isEmpty())
        parClient.Send(Line("$setQuantity", Named("t", "GOLD_CARD"), Named("dr", "collection"), [&] {
            QStringList locParts;
            for (const auto& [locId, locCount] : locGold.asKeyValueRange())
                locParts.append(Named(locId, locCount));
            return locParts;
        }()));
}

// The pointer leads into the map, so it must not be used after the account's edit has been erased.
CollectionArea::Edit* CollectionArea::EditOf(const Account& parAccount) {
    const auto locFound = edits.find(parAccount.id);
    return locFound == edits.end() ? nullptr : &locFound->second;
}

void CollectionArea::CreateDeck(Connection& parClient, Account& parAccount, const Command& parCommand) {
    // The id is drawn now, because the client needs it before the deck is saved. The account's
    // decks stay as they are until then, and an edit that was still open is replaced.
    const qint64 locId = server.accounts.NewId();
    edits[parAccount.id] = {{locId, parCommand.Text("name").left(20), {}}, true};
    parClient.Send(Line("$confirmDeck", Named("deckId", locId)));
}

void CollectionArea::EditDeck(Account& parAccount, const Command& parCommand) {
    // The edit works on a copy, so "cancelDeck" only has to drop it. An unknown deck id opens
    // nothing and leaves an earlier edit in place.
    if (const Deck* locDeck = parAccount.FindDeck(parCommand.Number("deckId")))
        edits[parAccount.id] = {*locDeck, false};
}

void CollectionArea::SaveDeck(Connection& parClient, Account& parAccount) {
    Edit* locEdit = EditOf(parAccount);
    if (!locEdit)
        return;
    // The deck's id decides between overwriting and appending, so a second save of the same deck
    // does not double it.
    if (Deck* locDeck = parAccount.FindDeck(locEdit->deck.id))
        *locDeck = locEdit->deck;
    else
        parAccount.decks.append(locEdit->deck);
    // The client has its copy already; a new deck's record is news to the server's other records only.
    if (locEdit->isNew)
        parClient.Send(RecordLine("DECK", locEdit->deck.id, "decks", {{"name", locEdit->deck.name}}));
    // Comes last, because locEdit points at the entry that is erased here.
    edits.erase(parAccount.id);
}

void CollectionArea::DeleteDeck(Account& parAccount, const Command& parCommand) {
    const qint64 locId = parCommand.Number("deckId");
    parAccount.decks.removeIf([&](const Deck& parDeck) { return parDeck.id == locId; });
    // The picked deck must not name a deck that is gone. The removal has already happened, so
    // first() is a deck that remains: deleting picked deck 3 out of 3 and 8 picks 8, and deleting
    // the last deck gives "0".
    if (parAccount.Number("pickedDeckId") == locId)
        parAccount.fields["pickedDeckId"] =
            parAccount.decks.isEmpty() ? "0" : QString::number(parAccount.decks.first().id);
    edits.erase(parAccount.id);
}

// Null for an unknown card, one that is not collectible, or a rarity without a row in PRICES;
// Craft and Disenchant take this as "do nothing". The pointer stays valid, as it leads into the
// constant table.
const CollectionArea::Price* CollectionArea::PriceOf(qint64 parCardId) const {
    const auto locCard = server.cards.byId.find(parCardId);
    if (locCard == server.cards.byId.end() || !locCard->isCollectible)
        return nullptr;
    const auto locPrice = std::ranges::find(PRICES, locCard->rarity, &Price::rarity);
    return locPrice == PRICES.end() ? nullptr : &*locPrice;
}

int CollectionArea::CopiesOf(const Account& parAccount, qint64 parCardId, bool parIsGold) {
    return parIsGold ? GoldOf(parAccount).value(parCardId) : parAccount.collection.value(parCardId);
}

// The sign of parDelta chooses the message and the quantity is sent without it: -2 goes out as
// "$remove" with "q:2". The count is not checked against 0 or the limit here, so callers must do
// that first.
void CollectionArea::ChangeCopies(Connection& parClient, Account& parAccount, qint64 parCardId, bool parIsGold,
                                  int parDelta) {
    if (parIsGold)
        SetGold(parAccount, parCardId, GoldOf(parAccount).value(parCardId) + parDelta);
    else
        parAccount.collection[parCardId] += parDelta;
    const QString locType = parIsGold ? "GOLD_CARD" : "CARD";
    parClient.Send(Line(parDelta > 0 ? "$add" : "$remove", Named("id", parCardId), Named("t", locType),
                        Named("dr", "collection"), Named("q", std::abs(parDelta))));
}

// Dust is kept as text among the account's fields, so it is read as a number, changed and written
// back through SetField.
void CollectionArea::ChangeDust(Account& parAccount, int parDelta) {
    server.SetField(parAccount, "dusts", QString::number(parAccount.Number("dusts") + parDelta));
}

void CollectionArea::Craft(Connection& parClient, Account& parAccount, const Command& parCommand) {
    const qint64 locId = parCommand.Number("cardId");
    const bool locIsGold = parCommand.Text("isGold") == "1";
    const Price* locPrice = PriceOf(locId);
    if (!locPrice)
        return;
    const int locCost = locIsGold ? locPrice->goldCraft : locPrice->craft;
    const int locLimit = server.cards.byId[locId].MostCopies();
    // All conditions are tested before anything changes, so a refused craft costs no dust. Plain
    // and gold copies are each held against the limit on their own: a full set of plain ones does
    // not stop a gold one. The client gets no answer to a refusal.
    if (parAccount.Number("dusts") < locCost || CopiesOf(parAccount, locId, locIsGold) >= locLimit)
        return;
    ChangeDust(parAccount, -locCost);
    ChangeCopies(parClient, parAccount, locId, locIsGold, 1);
}

void CollectionArea::Disenchant(Connection& parClient, Account& parAccount, const Command& parCommand) {
    const qint64 locId = parCommand.Number("cardId");
    const bool locIsGold = parCommand.Text("isGold") == "1";
    const Price* locPrice = PriceOf(locId);
    // Needing at least one copy of the chosen kind keeps the count from falling below 0.
    if (!locPrice || CopiesOf(parAccount, locId, locIsGold) <= 0)
        return;
    ChangeDust(parAccount, locIsGold ? locPrice->goldDisenchant : locPrice->disenchant);
    ChangeCopies(parClient, parAccount, locId, locIsGold, -1);
}

void CollectionArea::DisenchantExcess(Connection& parClient, Account& parAccount) {
    int locDust = 0;
    for (const bool locIsGold : {false, true}) {
        // Loops over its own copy, because ChangeCopies alters the collection while the loop runs.
        const CardCounts locCopies = locIsGold ? GoldOf(parAccount) : parAccount.collection;
        for (const auto& [locId, locCount] : locCopies.asKeyValueRange()) {
            const Price* locPrice = PriceOf(locId);
            const int locExcess = locCount - server.cards.byId[locId].MostCopies();
            if (!locPrice || locExcess <= 0)
                continue;
            // The dust is summed up and credited once after both rounds, while the cards go out
            // line by line. Five plain RARE copies with a limit of 2 leave an excess of 3, worth 3
            // * 20 = 60 dust.
            locDust += locExcess * (locIsGold ? locPrice->goldDisenchant : locPrice->disenchant);
            ChangeCopies(parClient, parAccount, locId, locIsGold, -locExcess);
        }
    }
    if (locDust > 0)
        ChangeDust(parAccount, locDust);
}

} // namespace standin
