#pragma once

#include "standin/store/CardTable.h"

namespace standin {

/// What a card costs, is and does.
struct CardRules {
    static constexpr int VARYING = -2;

    bool Has(const QString& parAbility) const { return abilities.contains(parAbility); }

    int id = 0;
    /// As on the wire: CREATURE, STRUCTURE, EVENT, LAND...
    QString type;
    QString colour;
    int cost = 0;
    /// How many lands of each colour its player must own.
    QMap<QString, int> landsNeeded;
    int power = 0;
    int life = 0;
    /// With their number, as in "charge:2"; 1 for those that have none.
    QMap<QString, int> abilities;
    /// "play", "enter" or "turnStart".
    QString trigger;
    QString effect;
    QList<int> amounts;
};

/// The client's card table, joined with the rules that its texts state (card_rules.txt).
class CardBook {
public:
    explicit CardBook(const CardTable& parTable);

    /// An unknown id gives a card that is nothing and does nothing.
    const CardRules& Find(int parId) const;
    const CardRules& Land(const QString& parColour) const;
    const QMap<int, CardRules>& All() const { return cards; }

private:
    QMap<int, CardRules> cards;
};

} // namespace standin
