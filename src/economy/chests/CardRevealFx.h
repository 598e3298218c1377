#pragma once

#include "collection/card_face/CardLayout.h"
#include "data/Enums.h"
#include "data/records/CosmeticItemData.h"
#include "economy/cosmetics/ItemVisualLayout.h"
#include "engine/picture/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "engine/tween/Animator.h"
#include "ui/kit/Clickable.h"

#include <QEasingCurve>

namespace Kestrom {

class Card;
class ChestOpeningLayout;

/// A face-down card that the player turns over: a card face, the player's card back, and a flash picture.
class CardRevealFx : public engine::Node {
    Q_OBJECT
    QML_ELEMENT

    LINK(QQuickItem, cardDock);
    LINK(QQuickItem, cardBackDock);
    LINK(engine::Sprite, flashSprite);
    LINK(engine::Animator, animator);

public:
    void SetCardLayout(CardLayout* parCardLayout);
    /// A card visual that holds its own face, put in the card's place as it is.
    void SetCardVisual(QQuickItem* parVisual, CardLayout* parCardLayout);
    CardLayout* GetCardLayout() const { return cardLayout; }
    /// Makes the card back the player's picked one; one that is already shown is kept.
    virtual void UpdateCardBack();
    void SetFlashType(const Card& parCard);
    void TriggerAnimation(const QString& parTrigger);
    ItemVisualLayout* GetCurrentCardBack() const { return currentCardBack; }

protected:
    void ReplaceCardBack(QQuickItem* parDock);

    QPointer<CardLayout> cardLayout;
    QPointer<ItemVisualLayout> currentCardBack;
};

/// One card of a blue chest: it flies out of the chest, glows by its rarity under the pointer, and turns over
/// at a click.
class BlueChestCardRevealFx : public CardRevealFx {
    Q_OBJECT
    QML_ELEMENT

    /// The objects of the four animations that are switched on and off: the pulse once the card has landed, the
    /// glows under the pointer, and the flash of a reroll.
    LINK(QQuickItem, appearAnimator);
    LINK(QQuickItem, glowAnimator);
    LINK(QQuickItem, legendaryGlowAnimator);
    LINK(QQuickItem, rerollAnimator);
    LINK(engine::Animator, revealAnimator);
    LINK(Kestrom::Clickable, boxCollider);
    LINK(QQuickItem, appearanceTrail);
    /// How the card flies out of the chest.
    FIELD(QEasingCurve, trailEase, QEasingCurve::OutCubic);
    SHOWN(QColor, glowColor, Qt::white);
    /// The glow's colour for each rarity that has one.
    FIELD(QVariantMap, glowColors);
    FIELD(QString, rareAudioClip);
    FIELD(QString, epicAudioClip);
    FIELD(QString, legendaryAudioClip);

public:
    static constexpr double APPEAR_DURATION = 2.3;

    void UpdateCardBack() override;
    void Initialise(ItemRarity parCardRarity, ChestOpeningLayout* parChestOpeningLayout);
    engine::Routine PlayAppear(QPointF parChestPosition);
    void PlayReroll();
    void SetClickable(bool parIsClickable) { boxCollider->interactable = parIsClickable; }
    bool IsRevealed() const { return isRevealed; }
    /// What a click does.
    void Reveal();
    QString RevealSound() const;

    ItemRarity itemRarity = ItemRarity::COMMON;

protected:
    void OnCreate() override;

private:
    QPointer<ChestOpeningLayout> chestOpeningLayout;
    QPointer<QQuickItem> currentGlow;
    bool isRevealed = false;
};

/// One gold card or cosmetic item of a pink chest: it bursts open at a click and shows what it holds.
class PinkChestItemRevealFx : public engine::Node {
    Q_OBJECT
    QML_ELEMENT

    LINK(engine::Animator, animator);
    LINK(QQuickItem, mythicCardDock);
    LINK(QQuickItem, avatarEntry);
    LINK(QQuickItem, orbEntry);
    LINK(QQuickItem, cardBackEntry);
    LINK(QQuickItem, wellEntry);
    LINK(engine::Label, itemNameText);
    LINK(Kestrom::Clickable, boxCollider);
    LINK(engine::Sprite, rarityImage);
    LINK(QQuickItem, rarityNamePanel);
    LINK(engine::Label, rarityNameText);
    FIELD(QString, commonRaritySprite);
    FIELD(QString, rareRaritySprite);
    FIELD(QString, epicRaritySprite);
    FIELD(QString, legendaryRaritySprite);
    FIELD(QString, commonAudioClip);
    FIELD(QString, rareAudioClip);
    FIELD(QString, epicAudioClip);
    FIELD(QString, legendaryAudioClip);

public:
    void Initialise(ItemRarity parItemRarity, ChestOpeningLayout* parChestOpeningLayout);
    void Initialise(CosmeticItemData* parCosmeticItemData, ChestOpeningLayout* parChestOpeningLayout);
    engine::Routine PlayAppear(QPointF parChestPosition);
    void SetClickable(bool parIsClickable) { boxCollider->interactable = parIsClickable; }
    /// The place of the item's visual, by its type.
    QQuickItem* EntryOf(CosmeticItemType parType) const;
    bool IsRevealed() const { return isRevealed; }

    ItemRarity itemRarity = ItemRarity::COMMON;
    QPointer<CosmeticItemData> cosmeticItemData;

protected:
    void OnCreate() override;

private:
    void Prepare(ItemRarity parRarity, ChestOpeningLayout* parChestOpeningLayout);
    engine::Routine RevealRoutine();

    QPointer<ChestOpeningLayout> chestOpeningLayout;
    bool isRevealed = false;
};

} // namespace Kestrom
