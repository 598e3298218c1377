/*
 * Declares the area that keeps deck edits and trades cards for dust. Sign-in sends the prices and
 * gold copies, commands arrive through handlers set in the constructor, and sign-out drops the
 * unsaved edit.
 */
#pragma once

#include "standin/StandIn.h"

#include <optional>

namespace standin {

/// Decks, crafting and dust. An edit of a deck is kept apart until "saveDeck", as the real server does.
class CollectionArea : public Area {
public:
    // Dust amounts for one rarity: what a copy costs to craft and what it returns, plain and gold.
    struct Price {
        QString rarity;
        int craft, disenchant, goldCraft, goldDisenchant;
    };
    static const QList<Price> PRICES;

    explicit CollectionArea(StandIn& parServer);

    void OnSignIn(Connection& parClient, Account& parAccount) override;
    void OnSignOut(Account& parAccount) override { edits.erase(parAccount.id); }

private:
    // A working copy of a deck; isNew tells SaveDeck to send the client a record for it.
    struct Edit {
        Deck deck;
        bool isNew = false;
    };

    Edit* EditOf(const Account& parAccount);
    void CreateDeck(Connection& parClient, Account& parAccount, const Command& parCommand);
    void EditDeck(Account& parAccount, const Command& parCommand);
    void SaveDeck(Connection& parClient, Account& parAccount);
    void DeleteDeck(Account& parAccount, const Command& parCommand);
    void Craft(Connection& parClient, Account& parAccount, const Command& parCommand);
    void Disenchant(Connection& parClient, Account& parAccount, const Command& parCommand);
    void DisenchantExcess(Connection& parClient, Account& parAccount);
    /// Plain or gold copies, as the command says.
    static int CopiesOf(const Account& parAccount, qint64 parCardId, bool parIsGold);
    void ChangeCopies(Connection& parClient, Account& parAccount, qint64 parCardId, bool parIsGold, int parDelta);
    const Price* PriceOf(qint64 parCardId) const;
    void ChangeDust(Account& parAccount, int parDelta);

    // Keyed by account id, so an account has at most one open edit and starting another replaces
    // it.
    std::map<qint64, Edit> edits;
};

} // namespace standin
