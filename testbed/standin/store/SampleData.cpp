/*
 * Fills `Accounts` with players to start from: guests with one deck, and named sample accounts
 * that are further on. Both kinds begin in `CreateAccount` and get their decks from `GiveDeck`,
 * which also makes sure that the cards are owned. Nothing here calls `Save`, so that is left to
 * the caller.
 */
#include "standin/store/SampleData.h"

#include <QCryptographicHash>

namespace standin {
namespace {

struct DeckPlan {
    QString name;
    QStringList colors;
};

const DeckPlan STARTER_DECK{"Lumen", {"green"}};
// Samples take these two sets in turn, by their place in the list of passwords.
const QList<DeckPlan> SAMPLE_DECKS[]{
    {{"Sylvarre", {"green"}}, {"Brumaris", {"blue", "red"}}, {"Dunessa", {"yellow"}}},
    {{"Ignara", {"red"}}, {"Oasira", {"green", "yellow"}}, {"Abyssa", {"blue"}}},
};

void GiveDeck(Accounts& parAccounts, Account& parAccount, const CardTable& parCards, const DeckPlan& parPlan) {
    const Deck locDeck{parAccounts.NewId(), parPlan.name, parCards.MakeDeck(parPlan.colors)};
    // Raises the collection to what the deck needs instead of adding to it: 2 owned and 3 in the
    // deck make 3. Decks may thus share the same copies.
    for (const auto& [locId, locCount] : locDeck.cards.asKeyValueRange())
        parAccount.collection[locId] = std::max(parAccount.collection.value(locId), locCount);
    parAccount.decks.append(locDeck);
    // The first deck stays the picked one, however many follow.
    parAccount.fields["pickedDeckId"] = QString::number(parAccount.decks.first().id);
}

Account& CreateAccount(Accounts& parAccounts, const CardTable& parCards) {
    Account& locAccount = parAccounts.Create();
    locAccount.fields = {{"userName", "guest_" + QString::number(locAccount.id)},
                         {"status", "GUEST"},
                         {"level", "1"},
                         {"levelXp", "0"},
                         {"nextLevelXp", "100"},
                         {"coins", "0"},
                         {"gems", "0"},
                         {"dusts", "0"},
                         {"constructedRank", "25"},
                         {"pickedAvatarId", "1"},
                         {"pickedOrbId", "1"},
                         {"pickedCardBackId", "1"},
                         {"pickedWellId", "1"}};
    // `MakeVeteran` later replaces these counts for sample accounts.
    for (const CardInfo& locCard : parCards.byId)
        if (locCard.isCollectible && locCard.rarity == "COMMON")
            locAccount.collection[locCard.id] = 2;
    return locAccount;
}

// The name must be set before this, as the email is made from it. Fields that are not listed, such
// as "pickedOrbId", keep their values from `CreateAccount`.
void MakeVeteran(Account& parAccount, const CardTable& parCards) {
    parAccount.fields.insert({{"status", "VALIDATED"},
                              {"email", parAccount.Name().toLower() + "@example.org"},
                              {"level", "12"},
                              {"levelXp", "340"},
                              {"nextLevelXp", "800"},
                              {"coins", "2500"},
                              {"gems", "600"},
                              {"dusts", "1200"},
                              {"constructedRank", "18"},
                              {"constructedStars", "2"},
                              {"arenaTicketFragmentCount", "250"}});
    parAccount.completedQuests = PROLOGUE_QUESTS;
    // The rarest cards are left to be won or crafted.
    const QMap<QString, int> locCopies{{"COMMON", 3}, {"RARE", 3}, {"EPIC", 1}};
    // This assigns counts, so it has to come before `GiveDeck`: afterwards it would cut an epic
    // that a deck holds 3 times down to 1. Rarities outside `locCopies` are not touched.
    for (const CardInfo& locCard : parCards.byId)
        if (locCard.isCollectible && locCopies.contains(locCard.rarity))
            parAccount.collection[locCard.id] = locCopies[locCard.rarity];
}

} // namespace

Account& CreateGuest(Accounts& parAccounts, const CardTable& parCards) {
    Account& locAccount = CreateAccount(parAccounts, parCards);
    GiveDeck(parAccounts, locAccount, parCards, STARTER_DECK);
    return locAccount;
}

void CreateSampleAccounts(Accounts& parAccounts, const CardTable& parCards,
                          const QMap<QString, QString>& parPasswords) {
    QList<Account*> locSamples;
    // The map goes through the names in sorted order, which settles who gets which avatar and
    // decks.
    for (const auto& [locName, locPassword] : parPasswords.asKeyValueRange()) {
        // An account that is already there keeps its progress, decks and friends; only its
        // password is set again below.
        Account* locAccount = parAccounts.FindByName(locName);
        if (!locAccount) {
            locAccount = &CreateAccount(parAccounts, parCards);
            locAccount->fields["userName"] = locName;
            // Avatars alternate: 1 for the first sample, 2 for the second, 1 for the third.
            locAccount->fields["pickedAvatarId"] = QString::number(1 + locSamples.size() % 2);
            MakeVeteran(*locAccount, parCards);
            for (const DeckPlan& locPlan : SAMPLE_DECKS[locSamples.size() % 2])
                GiveDeck(parAccounts, *locAccount, parCards, locPlan);
            // Friendship is entered on both sides, with every sample that came earlier in the
            // list, whether found or just made.
            for (Account* locOther : locSamples) {
                locOther->friends.append(locAccount->id);
                locAccount->friends.append(locOther->id);
            }
        }
        // `Accounts` expects the hexadecimal SHA-1 digest that a client would send, not the
        // password itself.
        parAccounts.SetPassword(*locAccount,
                                QCryptographicHash::hash(locPassword.toUtf8(), QCryptographicHash::Sha1).toHex());
        // Found accounts are added too, so that the alternation and the friendships of later ones
        // take them into account.
        locSamples.append(locAccount);
    }
}

} // namespace standin
