#pragma once

#include "data/Enums.h"
#include "engine/scene/Node.h"

namespace Kestrom {

class Card;

/// The card catalogue: turns the packaged card table into records, and knows the name of every picture of a card.
/// A sprite is the name of a picture, and empty when there is none.
class CardManager : public engine::Node {
    Q_OBJECT
    QML_ELEMENT

    LINK(QQmlComponent, cardTemplate);
    /// Icons by the name of the rarity.
    FIELD(QVariantMap, cardRaritySprites);
    /// Icons by the name of the land currency.
    FIELD(QVariantMap, landCurrencySprites);

public:
    enum class CardOverlayType { GLOW, MYTHICGLOW, FLASH, MYTHICFLASH, MASK, MYTHICMASK };
    Q_ENUM(CardOverlayType)
    /// The kind of a card's frame.
    enum class CardOverlayIntenalType { CREATURE, STRUCTURE, EVENT, ARTIFACT, LEGENDARY };
    Q_ENUM(CardOverlayIntenalType)
    enum class SpriteType { TOKEN, MINICARD, NONE };
    Q_ENUM(SpriteType)

    /// The resource manager's catalogue; a `Failure` while there is none.
    static CardManager& Get();

    void InitialiseCards();
    Card* GetCollectionCardByReferenceName(const QString& parName) const;

    QString GetCardIllustationSprite(const Card* parCard) { return GetIllustration(parCard, SpriteType::NONE); }
    QString GetTokenIllustationSprite(const Card* parCard) { return GetIllustration(parCard, SpriteType::TOKEN); }
    QString GetMiniCardIllustationSprite(const Card* parCard) { return GetIllustration(parCard, SpriteType::MINICARD); }
    QString GetCardBackgroundSprite(const Card* parCard) const;
    QString GetCardOverlaySprite(const Card* parCard, CardOverlayType parOverlayType) const;
    QString GetCardRaritySprite(ItemRarity parRarity) const;
    QString GetLandCurrencySprite(Currency parCurrency) const;

protected:
    void OnCreate() override;

private:
    template <class Key>
    using SpritesByKind = QMap<Key, QMap<CardOverlayIntenalType, QString>>;

    void EnterOverlay(const QString& parSprite, const QStringList& parNameParts);
    void EnterBackground(const QString& parSprite, const QStringList& parNameParts);
    void LoadCard(qint64 parId, const QStringList& parColumns);
    QString GetIllustration(const Card* parCard, SpriteType parType);

    QHash<QString, Card*> collectionCardsByReferenceName;
    SpritesByKind<CardOverlayType> overlaySpriteDictionary;
    SpritesByKind<CardColor> cardColorBackgroundSpriteDictionary;
    SpritesByKind<CardColor> cardColorMythicBackgroundSpriteDictionary;
    QMap<SpriteType, QHash<qint64, QString>> illustrationSprites;
};

} // namespace Kestrom
