/*
 * Runs the draft from payment to reward. The whole run is one JSON object in the account's extra
 * data: StartRun creates it, SendOffer and Pick take turns until the deck is full, OnMatchOver
 * counts results, and Claim pays and removes it. RunOf hands out a copy, so each step that changes
 * the run writes it back before another method reads it.
 */
#include "standin/world/RiridudArea.h"

#include "standin/world/Records.h"

#include <QJsonArray>

namespace standin {
namespace {

const QStringList LANDS{"green", "blue", "red", "yellow"};

int FragmentsPerKey() {
    return 100;
}

} // namespace

const QList<qint64> RiridudArea::RUN_CARDS{119, 120, 121};

// The generator is seeded from the settings, so the same seed and the same order of commands give
// the same banned lands and offers.
RiridudArea::RiridudArea(StandIn& parServer) : Area(parServer), chance(parServer.settings.seed) {
    server.On("startRun", [this](Connection& parClient, Account& parAccount, const Command& parCommand) {
        StartRun(parClient, parAccount, parCommand, false);
    });
    server.On("startPhantomRun", [this](Connection& parClient, Account& parAccount, const Command& parCommand) {
        StartRun(parClient, parAccount, parCommand, true);
    });
    server.On("pickDraft", std::bind_front(&RiridudArea::Pick, this));
    server.On("claim", [this](Connection&, Account& parAccount, const Command&) { Claim(parAccount); });
    server.On("dropRun", [this](Connection&, Account& parAccount, const Command&) { Drop(parAccount); });
}

// Brings back the deck and the counters only. An unfinished draft goes on when the client sends
// startRun or startPhantomRun again.
void RiridudArea::OnSignIn(Connection& parClient, Account& parAccount) {
    if (!HasRun(parAccount))
        return;
    SendDeck(parClient, RunOf(parAccount));
    SendState(parAccount.id, RunOf(parAccount));
}

// Adds to the fragments already held: 40 become 140, which pays for one run and leaves 40.
void RiridudArea::GiveKey(Account& parAccount) {
    server.SetField(parAccount, "arenaTicketFragmentCount",
                    ToText(parAccount.Number("arenaTicketFragmentCount") + FragmentsPerKey()));
}

// Without a run, RunOf gives an empty object and the answer is false.
bool RiridudArea::IsSoloRun(const Account& parAccount) const {
    return RunOf(parAccount)["solo"].toBool();
}

// JSON keys are text, so the card ids are turned back into numbers here.
CardCounts RiridudArea::CardsOf(const QJsonObject& parRun) const {
    CardCounts locCards;
    const QJsonObject locCounts = parRun["cards"].toObject();
    for (auto locEntry = locCounts.begin(); locEntry != locCounts.end(); ++locEntry)
        locCards[locEntry.key().toLongLong()] = locEntry.value().toInt();
    return locCards;
}

// Counts copies, not different cards, and includes the RUN_CARDS.
int RiridudArea::SizeOf(const QJsonObject& parRun) const {
    int locSize = 0;
    for (const int locCount : CardsOf(parRun))
        locSize += locCount;
    return locSize;
}

CardCounts RiridudArea::MatchDeckOf(const Account& parAccount) const {
    CardCounts locDeck = CardsOf(RunOf(parAccount));
    for (const qint64 locId : RUN_CARDS)
        locDeck.remove(locId);
    return locDeck;
}

// Either limit ends the run: 7 wins or 3 losses in a paid run, 3 wins or 2 losses in practice. An
// empty object compares 0 with 0 and would pass as claimable, so callers have to check HasRun as
// well.
bool RiridudArea::IsClaimable(const QJsonObject& parRun) {
    return parRun["win"].toInt() >= parRun["maxWin"].toInt() || parRun["loss"].toInt() >= parRun["maxLoss"].toInt();
}

void RiridudArea::SendState(qint64 parAccountId, const QJsonObject& parRun) {
    server.SendTo(parAccountId,
                  Line("~runState", Named("deckId", parRun["deckId"].toInteger()), Named("win", parRun["win"].toInt()),
                       Named("loss", parRun["loss"].toInt()), Named("deckSize", parRun["deckSize"].toInt()),
                       Named("bannedColor", parRun["banned"].toString()), Named("maxWin", parRun["maxWin"].toInt()),
                       Named("maxLoss", parRun["maxLoss"].toInt())));
}

// The room name is built from the deck id: the cards of deck 12 go into the room "deck12", after
// the record of the deck itself.
void RiridudArea::SendDeck(Connection& parClient, const QJsonObject& parRun) {
    const qint64 locDeckId = parRun["deckId"].toInteger();
    parClient.Send(RecordLine("DECK", locDeckId, "decks", {{"name", "ARENA_RUN_DECK_NAME"}, {"isHidden", "True"}}));
    parClient.Send(CardsLine("deck" + ToText(locDeckId), CardsOf(parRun)));
}

// Draws a new offer and stores it in the run, where Pick looks it up. An offer that is still open
// is replaced. The pool leaves out the banned land, pandora cards and cards already drafted to
// their limit.
void RiridudArea::SendOffer(Account& parAccount) {
    QJsonObject locRun = RunOf(parAccount);
    const QString locBanned = locRun["banned"].toString();
    const CardCounts locDrafted = CardsOf(locRun);
    QList<qint64> locPool;
    for (const CardInfo& locCard : server.cards.byId)
        if (locCard.isCollectible && locCard.color != locBanned && locCard.color != "pandora" &&
            locDrafted.value(locCard.id) < locCard.MostCopies())
            locPool.append(locCard.id);
    QJsonArray locOffer;
    QStringList locIds;
    for (int locIndex = 0; locIndex < cardsPerOffer && !locPool.isEmpty(); ++locIndex) {
        // takeAt removes the drawn card from the pool, so no card appears twice in an offer. A
        // pool smaller than cardsPerOffer gives a shorter offer.
        const qint64 locId = locPool.takeAt(chance.bounded(int(locPool.size())));
        locOffer.append(locId);
        locIds.append(ToText(locId));
    }
    locRun["offer"] = locOffer;
    parAccount.extra[RUN] = locRun;
    server.SendTo(parAccount.id, Line("$queryDraft", Named("ids", locIds.join(',')), Named("goldIds", "")));
}

void RiridudArea::StartRun(Connection& parClient, Account& parAccount, const Command& parCommand, bool parIsPractice) {
    if (HasRun(parAccount)) {
        // A run already under way: its draft goes on where it was.
        const QJsonObject locRun = RunOf(parAccount);
        // SizeOf counts the RUN_CARDS too, hence the sum: with 30 cards to draft, the draft is
        // open while the deck holds fewer than 33. The size comes from the run itself, so a later
        // change of deckSize does not touch a run under way.
        if (SizeOf(locRun) < locRun["deckSize"].toInt() + RUN_CARDS.size())
            SendOffer(parAccount);
        return;
    }
    // Both kinds of run check the balance before they take anything, so a refused start leaves the
    // account as it was.
    if (parIsPractice) {
        if (parAccount.Number("phantomArenaTicketCount") < 1)
            return;
        server.SetField(parAccount, "phantomArenaTicketCount",
                        ToText(parAccount.Number("phantomArenaTicketCount") - 1));
        server.SetField(parAccount, "phantomArenaTicketUsed", ToText(parAccount.Number("phantomArenaTicketUsed") + 1));
    } else {
        if (parAccount.Number("arenaTicketFragmentCount") < FragmentsPerKey())
            return;
        server.SetField(parAccount, "arenaTicketFragmentCount",
                        ToText(parAccount.Number("arenaTicketFragmentCount") - FragmentsPerKey()));
        server.SetField(parAccount, "arenaTicketUsed", ToText(parAccount.Number("arenaTicketUsed") + 1));
    }
    QJsonObject locCards;
    for (const qint64 locId : RUN_CARDS)
        locCards[ToText(locId)] = 1;
    const QJsonObject locRun{{"deckId", server.accounts.NewId()},
                             {"deckSize", deckSize},
                             {"banned", LANDS[chance.bounded(int(LANDS.size()))]},
                             {"win", 0},
                             {"loss", 0},
                             {"maxWin", parIsPractice ? 3 : 7},
                             {"maxLoss", parIsPractice ? 2 : 3},
                             // A run started from the key hole says nothing, and is played against others.
                             {"solo", parCommand.Text("isSolo") == "1"},
                             {"cards", locCards}};
    // Has to be stored before SendOffer, which reads the run from the account again and adds the
    // offer to it.
    parAccount.extra[RUN] = locRun;
    SendDeck(parClient, locRun);
    SendState(parAccount.id, locRun);
    parClient.Send(Line("$startDraft", Named("maxDeckSize", deckSize), Named("querySize", cardsPerOffer)));
    SendOffer(parAccount);
}

void RiridudArea::Pick(Connection&, Account& parAccount, const Command& parCommand) {
    QJsonObject locRun = RunOf(parAccount);
    const qint64 locId = parCommand.Number("draftedCardId");
    // Only a card of the open offer counts. Without a run the offer is an empty array, so nothing
    // matches.
    if (!HasRun(parAccount) || !locRun["offer"].toArray().contains(QJsonValue(locId)))
        return;
    // The client has put the card into its copy of the deck already: the pick is not echoed.
    QJsonObject locCards = locRun["cards"].toObject();
    // A card not yet in the deck reads as 0, so its first pick stores 1.
    locCards[ToText(locId)] = locCards[ToText(locId)].toInt() + 1;
    locRun["cards"] = locCards;
    // The offer is used up with the pick: the same command sent twice adds one card, unless the
    // next offer holds that card again.
    locRun.remove("offer");
    parAccount.extra[RUN] = locRun;
    if (SizeOf(locRun) < locRun["deckSize"].toInt() + RUN_CARDS.size())
        SendOffer(parAccount);
    else
        SendState(parAccount.id, locRun);
}

void RiridudArea::OnMatchOver(Account& parAccount, bool parHasWon) {
    if (!HasRun(parAccount))
        return;
    QJsonObject locRun = RunOf(parAccount);
    // A result that comes in after a limit is reached is ignored, so the counters never pass
    // maxWin or maxLoss here.
    if (IsClaimable(locRun))
        return;
    const char* locCounter = parHasWon ? "win" : "loss";
    locRun[locCounter] = locRun[locCounter].toInt() + 1;
    parAccount.extra[RUN] = locRun;
    SendState(parAccount.id, locRun);
}

// Gives up a run by filling its losses to the limit, which makes it claimable. The wins stay, so
// Claim still pays for them.
void RiridudArea::Drop(Account& parAccount) {
    QJsonObject locRun = RunOf(parAccount);
    if (!HasRun(parAccount) || IsClaimable(locRun))
        return;
    locRun["loss"] = locRun["maxLoss"];
    parAccount.extra[RUN] = locRun;
    SendState(parAccount.id, locRun);
}

// Pays by wins: 4 wins bring 40 arena points and 200 coins, and no win brings nothing.
void RiridudArea::Claim(Account& parAccount) {
    const QJsonObject locRun = RunOf(parAccount);
    if (!HasRun(parAccount) || !IsClaimable(locRun))
        return;
    const int locWins = locRun["win"].toInt();
    server.SetField(parAccount, "arenaPoints", ToText(parAccount.Number("arenaPoints") + 10 * locWins));
    server.SetField(parAccount, "coins", ToText(parAccount.Number("coins") + 50 * locWins));
    // Removing the run blocks a second claim and lets StartRun begin a new one.
    parAccount.extra.remove(RUN);
}

} // namespace standin
