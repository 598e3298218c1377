/*
 * Turns the rows of the packaged table into cards and builds decks from them. The constructor
 * fills `byId` once; `MakeDeck` then picks from it by colour, in several passes that share one
 * deck and one running size. Nothing is random, so the same table and colours give the same deck.
 */
#include "standin/store/CardTable.h"

#include "standin/store/Files.h"

namespace standin {
namespace {

constexpr qint64 FIRST_UNCOLLECTIBLE_CODEX_ID = 106666;
constexpr int COLORED_CARDS_IN_DECK = 20;

// Needs at least 17 columns, which the constructor checks before it calls this.
CardInfo ReadCard(const QStringList& parRow) {
    CardInfo locCard{.id = parRow[0].toLongLong(),
                     .name = parRow[2],
                     .color = parRow[1].toLower(),
                     .type = parRow[3].toUpper(),
                     .rarity = parRow[16].toUpper(),
                     .gold = parRow[4].toInt(),
                     .quorin = parRow[5].toInt(),
                     .power = parRow[10].toInt(),
                     .life = parRow[11].toInt(),
                     .isCollectible = parRow[15].toLongLong() < FIRST_UNCOLLECTIBLE_CODEX_ID,
                     .columns = parRow};
    // Columns 6 to 9 hold the four land counts in this order. Zeros are left out, so empty `lands`
    // means a neutral card.
    for (int locColumn = 6; const char* locColor : {"blue", "green", "red", "yellow"})
        if (const int locCount = parRow[locColumn++].toInt(); locCount > 0)
            locCard.lands[locColor] = locCount;
    return locCard;
}

} // namespace

CardTable::CardTable(const QString& parResourceFolder) {
    for (const QStringList& locRow : ReadTable(parResourceFolder, "sorbel_shortened"))
        if (locRow.size() > 16 && !locRow[2].isEmpty())
            byId[locRow[0].toLongLong()] = ReadCard(locRow);
}

CardCounts CardTable::MakeDeck(const QStringList& parColors) const {
    QList<CardInfo> locColored, locNeutral;
    // A neutral card has no lands to check, so it passes for any colours.
    for (const CardInfo& locCard : byId)
        if (locCard.isCollectible && locCard.color != "pandora" &&
            std::ranges::all_of(locCard.lands.keys(),
                                [&](const QString& parLand) { return parColors.contains(parLand); }))
            (locCard.lands.isEmpty() ? locNeutral : locColored).append(locCard);

    CardCounts locDeck;
    int locSize = 0;
    // Adds cheap cards first until the deck holds `parUpTo` cards in total, not that many more.
    // The limit per card also counts copies from earlier passes, and a legendary stops at 1.
    const auto locFill = [&](QList<CardInfo> parCards, int parCopies, int parUpTo) {
        std::ranges::stable_sort(parCards, {}, &CardInfo::quorin);
        for (const CardInfo& locCard : parCards)
            for (; locSize < parUpTo && locDeck.value(locCard.id) < std::min(parCopies, locCard.MostCopies());
                 ++locSize)
                ++locDeck[locCard.id];
    };
    // Single copies first, so that the deck has its dear cards too.
    locFill(locColored, 1, COLORED_CARDS_IN_DECK);
    // With 12 coloured cards and no legendary, the first pass adds 12 and this one 8 more, for the
    // cheapest eight.
    locFill(locColored, 2, COLORED_CARDS_IN_DECK);
    locFill(locNeutral, 2, DECK_SIZE);
    // Tops up only when the deck is still short; with too few cards it stays below `DECK_SIZE`.
    locFill(locColored + locNeutral, 3, DECK_SIZE);
    return locDeck;
}

} // namespace standin
