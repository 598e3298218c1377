#pragma once

#include "standin/StandIn.h"

#include <QJsonObject>
#include <QRandomGenerator>

namespace standin {

/// Riridud draft runs: a key pays for a run with one land banned, the deck is drafted from offers of a few cards,
/// matches are played with it until the run's limit, and the run is then claimed. One run an account.
class RiridudArea : public Area {
public:
    /// The market item that is one Riridud key.
    static constexpr qint64 KEY_ITEM = 200;
    /// The cards of the land of Riridud that every run deck starts with, beyond the drafted ones.
    static const QList<qint64> RUN_CARDS;

    explicit RiridudArea(StandIn& parServer);

    void OnSignIn(Connection& parClient, Account& parAccount) override;

    /// A bought key: the fragments of one whole key.
    void GiveKey(Account& parAccount);
    bool HasRun(const Account& parAccount) const { return parAccount.extra.contains(RUN); }
    bool IsSoloRun(const Account& parAccount) const;
    /// The run deck without the cards of Riridud, which the matches leave out.
    CardCounts MatchDeckOf(const Account& parAccount) const;
    /// A match of the run is over.
    void OnMatchOver(Account& parAccount, bool parHasWon);
    QJsonObject RunOf(const Account& parAccount) const { return parAccount.extra[RUN].toObject(); }

    /// Drafted cards of a run; small in tests, so that a journey drafts quickly.
    int deckSize = 30;
    int cardsPerOffer = 3;

private:
    static constexpr auto RUN = "riridudRun";

    void StartRun(Connection& parClient, Account& parAccount, const Command& parCommand, bool parIsPractice);
    void Pick(Connection& parClient, Account& parAccount, const Command& parCommand);
    void Claim(Account& parAccount);
    void Drop(Account& parAccount);
    void SendState(qint64 parAccountId, const QJsonObject& parRun);
    void SendOffer(Account& parAccount);
    void SendDeck(Connection& parClient, const QJsonObject& parRun);
    CardCounts CardsOf(const QJsonObject& parRun) const;
    int SizeOf(const QJsonObject& parRun) const;
    static bool IsClaimable(const QJsonObject& parRun);

    QRandomGenerator chance;
};

} // namespace standin
