/*
 * Makes the reward offers for new levels, stores them and pays them out. An offer stays in the
 * account's extra data under its level until it is claimed, and a claim is checked against that
 * stored copy. Offers gives a copy of the stored object, so a change counts only once it is
 * written back.
 */
#include "standin/world/ProgressArea.h"

#include "standin/world/Records.h"

namespace standin {
namespace {

QJsonObject Offers(const Account& parAccount) {
    return parAccount.extra["levelUpOffers"].toObject();
}

} // namespace

ProgressArea::ProgressArea(StandIn& parServer) : Area(parServer) {
    server.On("claimLevelUpReward",
              [this](Connection&, Account& parAccount, const Command& parCommand) { Claim(parAccount, parCommand); });
}

void ProgressArea::OnSignIn(Connection& parClient, Account& parAccount) {
    // An offer that was not taken is made again.
    for (const QJsonValue locOffer : Offers(parAccount))
        parClient.Send(OfferLine(locOffer.toObject()));
}

// A step from level 3 to level 6 makes the offers of levels 5 and 6. Nothing happens when the new
// level is not above the old one.
void ProgressArea::OfferLevels(Account& parAccount, int parOldLevel, int parNewLevel) {
    // The first levels, which the prologue reaches, bring no reward, so that a newcomer's first steps stay a straight
    // road.
    for (int locLevel = std::max(parOldLevel + 1, FIRST_REWARDED_LEVEL); locLevel <= parNewLevel; ++locLevel)
        Offer(parAccount, locLevel);
}

// Takes the first epic cards in the order of byId that the account still has room for, without
// chance. Levels gained in one call therefore offer the same cards.
void ProgressArea::Offer(Account& parAccount, int parLevel) {
    QList<qint64> locCards;
    for (const CardInfo& locCard : server.cards.byId)
        if (locCards.size() < CARDS_OFFERED && locCard.isCollectible && locCard.rarity == OFFER_RARITY &&
            parAccount.collection.value(locCard.id) < locCard.MostCopies())
            locCards.append(locCard.id);
    QStringList locIds;
    for (const qint64 locId : locCards)
        locIds.append(QString::number(locId));
    // With no card left, cardIds is an empty string, which OfferLine and Claim both read as the
    // coin reward.
    const QJsonObject locOffer{{"targetLevel", parLevel}, {"cardIds", locIds.join(',')}};
    QJsonObject locOffers = Offers(parAccount);
    locOffers[QString::number(parLevel)] = locOffer;
    parAccount.extra["levelUpOffers"] = locOffers;
    server.SendTo(parAccount.id, OfferLine(locOffer));
}

QString ProgressArea::OfferLine(const QJsonObject& parOffer) {
    const QString locCards = parOffer["cardIds"].toString();
    if (locCards.isEmpty())
        return Line("$levelUpReward", Named("targetLevel", parOffer["targetLevel"].toInt()),
                    Named("rarity", OFFER_RARITY), Named("coinQuantity", COINS_INSTEAD));
    return Line("$levelUpReward", Named("targetLevel", parOffer["targetLevel"].toInt()), Named("cardIds", locCards),
                Named("rarity", OFFER_RARITY));
}

void ProgressArea::Claim(Account& parAccount, const Command& parCommand) {
    const QString locLevel = parCommand.Text("targetLevel");
    QJsonObject locOffers = Offers(parAccount);
    if (!locOffers.contains(locLevel))
        return;
    // Without SkipEmptyParts an empty string would split into one empty part, and the coin branch
    // could not be reached.
    const QStringList locCards = locOffers[locLevel].toObject()["cardIds"].toString().split(',', Qt::SkipEmptyParts);
    if (locCards.isEmpty()) {
        server.SetField(parAccount, "coins", QString::number(parAccount.Number("coins") + COINS_INSTEAD));
    } else {
        // Only a card of the offer can be taken.
        if (!locCards.contains(parCommand.Text("cardId")))
            return;
        ++parAccount.collection[parCommand.Number("cardId")];
        server.SendTo(parAccount.id, CardsLine("collection", parAccount.collection));
    }
    // Reached only once a reward was given: a card outside the offer returns earlier and leaves
    // the offer open.
    locOffers.remove(locLevel);
    parAccount.extra["levelUpOffers"] = locOffers;
}

} // namespace standin
