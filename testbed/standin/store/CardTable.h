#pragma once

#include <QMap>
#include <QStringList>

namespace standin {

/// Copies by card id.
using CardCounts = QMap<qint64, int>;

struct CardInfo {
    int MostCopies() const { return rarity == "LEGENDARY" ? 1 : 3; }

    qint64 id = 0;
    QString name;
    /// In lower case, as on the wire: "human", "green"...
    QString color;
    /// In upper case: "CREATURE", "COMMON"...
    QString type, rarity;
    int gold = 0, quorin = 0, power = 0, life = 0;
    /// The lands that it needs, by colour; none for a neutral card.
    QMap<QString, int> lands;
    bool isCollectible = false;
    /// The whole row.
    QStringList columns;
};

/// The packaged card table.
class CardTable {
public:
    static constexpr int DECK_SIZE = 30;

    explicit CardTable(const QString& parResourceFolder);

    /// A legal deck of these colours and neutral cards.
    CardCounts MakeDeck(const QStringList& parColors) const;

    QMap<qint64, CardInfo> byId;
};

} // namespace standin
