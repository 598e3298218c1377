#pragma once

#include "data/cards/CostContainer.h"
#include "data/store/Data.h"

namespace Kestrom {

class DataRoomDeck;
struct Item;

/// One card of the catalogue. Its name and rules text are looked up in the current language when shown.
class Card : public Data, public CostContainer {
    Q_OBJECT

    FIELD(Kestrom::CardType, type);
    FIELD(int, life);
    FIELD(int, power);
    FIELD(Kestrom::ItemRarity, rarity);
    FIELD(Kestrom::CardColor, color);
    /// The English name.
    FIELD(QString, referenceName);

public:
    explicit Card(qint64 parId);

    QString GetName() const;
    /// With its markup; see CardTextUtils.h.
    QString GetText() const;
    /// The name as a label shows it.
    QString GetShownName() const;
    virtual bool IsGold() const { return false; }

    /// A number adds to the cost so far; "X" replaces it.
    void SetCost(Currency parCurrency, const QString& parValue);
    const CostTable& GetCosts() const override { return costs; }
    CostTable GetCostModifiers() const override { return {}; }
    static int GetEstimatedCost(const CostTable& parCosts);
    QList<CardColor> GetColors() const;
    bool IsMultiColor() const;

    int GetMaxOccurence() const;
    /// Whether one more copy fits. Unless silent, a refusal is explained to the player.
    bool CanDeckIn(const DataRoomDeck* parDeckRoom, bool parIsSilent, int parMaxDeckSize) const;

    /// The order of the collection: negative when the first comes first.
    static int CompareCard(const Card* parX, const Card* parY);
    static int CompareCard(const Item& parX, const Item& parY);

    QList<CardColor> costColors;
    CostTable costs;
};

/// The gold variant of a card, which shares its id.
class GoldCard : public Card {
    Q_OBJECT

public:
    using Card::Card;

    bool IsGold() const override { return true; }
};

} // namespace Kestrom
