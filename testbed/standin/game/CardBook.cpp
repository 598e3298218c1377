/*
 * Joins the card table with the rules text that is compiled in, and looks cards up by id or land
 * colour. The map is filled only in the constructor, so references to its cards stay good as long
 * as the book.
 */
#include "standin/game/CardBook.h"

namespace standin {
namespace {

constexpr const char* RULES =
#include "standin/card_rules.inc"
    ;

// Text that is not a number gives 0.
int Amount(const QString& parText) {
    return parText.trimmed() == "X" ? CardRules::VARYING : parText.toInt();
}

} // namespace

CardBook::CardBook(const CardTable& parTable) {
    for (const CardInfo& locInfo : parTable.byId) {
        const auto locColumn = [&](int parIndex) { return Amount(locInfo.columns.value(parIndex)); };
        cards[locInfo.id] = {int(locInfo.id), locInfo.type,  locInfo.color, locColumn(5),
                             locInfo.lands,   locColumn(10), locColumn(11)};
    }
    for (const QString& locLine : QString(RULES).split('\n')) {
        // A line reads id;abilities;trigger;effect, with amounts after the effect's colons.
        // Shorter lines and unknown ids are skipped.
        const QStringList locColumns = locLine.trimmed().split(';');
        if (locColumns.size() < 4 || !cards.contains(locColumns[0].toInt()))
            continue;
        CardRules& locCard = cards[locColumns[0].toInt()];
        // "charge:2" is stored as 2, while a bare "flying" has an empty number, which reads as 0
        // and is raised to 1.
        for (const QString& locAbility : locColumns[1].split(',', Qt::SkipEmptyParts))
            locCard.abilities[locAbility.section(':', 0, 0)] = std::max(locAbility.section(':', 1).toInt(), 1);
        locCard.trigger = locColumns[2];
        locCard.effect = locColumns[3].section(':', 0, 0);
        for (const QString& locAmount : locColumns[3].split(':').mid(1))
            locCard.amounts.append(Amount(locAmount));
    }
}

const CardRules& CardBook::Find(int parId) const {
    static const CardRules NOTHING;
    const auto locFound = cards.constFind(parId);
    return locFound == cards.cend() ? NOTHING : *locFound;
}

const CardRules& CardBook::Land(const QString& parColour) const {
    // The map is sorted by id, so the land with the lowest id wins.
    for (const CardRules& locCard : cards)
        if (locCard.type == "LAND" && locCard.colour == parColour)
            return locCard;
    return Find(0);
}

} // namespace standin
