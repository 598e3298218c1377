#pragma once

#include "collection/card_face/DeckElementLayout.h"

Q_MOC_INCLUDE("collection/card_face/CardCostLayout.h")
Q_MOC_INCLUDE("collection/card_face/KeywordTooltips.h")
Q_MOC_INCLUDE("engine/tween/Animator.h")
Q_MOC_INCLUDE("match_view/cards/PowerLifeLayout.h")

namespace engine {
class Animator;
class Label;
} // namespace engine

namespace Kestrom {

class CardCostLayout;
class KeywordTooltips;
class PowerLifeLayout;

enum class CraftMode { CARD, NONE };

/// The face of a card, wherever one is shown. Its display mode decides what pointing and clicking do.
class CardLayout : public DeckElementLayout {
    Q_OBJECT
    QML_ELEMENT

    LINK(engine::Label, cardText);
    LINK(engine::Label, cardType);
    LINK(engine::Label, cardName);
    /// The texts of the copy counts, which lie on panels that only some modes show.
    SHOWN(QString, cardCount);
    SHOWN(QString, cardMaxOccurenceCount);
    SHOWN(QString, ownedCardCount);
    LINK(Kestrom::CardCostLayout, cardCostLayout);
    LINK(Kestrom::PowerLifeLayout, powerLifeLayout);
    LINK(engine::Sprite, cardIllustration);
    LINK(engine::Sprite, cardBackground);
    LINK(engine::Sprite, cardRarity);
    /// Also the ghost's picture.
    LINK(engine::Sprite, cardHighlightImage);
    /// The picture of `cardGrayMask`, which may not be made yet.
    SHOWN(QString, grayMaskPicture);
    LINK(engine::Animator, buttonAnimator);
    LINK(engine::Animator, cardAnimator);
    LINK(Kestrom::KeywordTooltips, tooltipPanel);
    LINK(QQuickItem, cardHighlightPanel);
    LINK(QQuickItem, mythicGlowPanel);
    // What only the collection's, the crafting's and the pick's modes show: a card in a match never makes them.
    ON_DEMAND(cardCountPanel);
    ON_DEMAND(ownedCardCountPanel);
    ON_DEMAND(newCardPanel);
    ON_DEMAND(cardGhostPanel);
    /// What a card that crafting would make glows with; its outline takes the colour at every change of mode.
    FIELD(QColor, ghostGlowColor, Qt::cyan);
    SHOWN(QColor, ghostOutlineColor, Qt::cyan);
    ON_DEMAND(cardPowerGrayMask);
    ON_DEMAND(cardLifeGrayMask);

public:
    enum class DisplayMode {
        COLLECTION,
        INGAME,
        MULLIGAN,
        HISTORY,
        CARD_ZOOM,
        MULTIPLE_CARDS_ZOOM,
        CARD_VIEWER,
        CRAFT_CARD,
        DECK_CONTENT_CARD_PREVIEW,
        ARENA_DRAFT,
        CHEST_OPENING,
        LEVEL_UP_REWARD_DRAFT
    };
    Q_ENUM(DisplayMode)

    /// Makes a face from the catalogue's template.
    static CardLayout* Create(QQuickItem* parDock, DisplayMode parMode);

    void SetData(Data* parData) override;
    /// Shows another text than the record's. It is given with its markup.
    void SetRulesText(const QString& parRawText);
    void UdpateMode(DisplayMode parCurrentDisplayMode);
    DisplayMode GetDisplayMode() const { return currentDisplayMode; }
    void SetQuantity(int parQuantity) override;
    void SetIsAvailable(bool parIsAvailable);
    /// Shows at the next `UdpateMode`.
    void SetCraftMode(CraftMode parMode) { currentCraftMode = parMode; }
    void SetGrayMaskVisible(bool parIsVisible) override;
    void SetHighlighted(bool parIsHighlighted);
    void DisplayTooltip();
    void HideTooltip();

    void DeckIn() override;
    void ZoomIn() override;
    void OnButtonClick() override;
    void OnMouseEnter() override { OnHover(true); }
    void OnMouseExit() override { OnHover(false); }

private:
    void SetPictures();
    void ShowOwnedStatus(int parCopiesJustGained);
    void OnHover(bool parIsHovered);

    QStringList tooltipKeywords;
    int quantity = 0;
    bool isAvailable = true;
    bool showsOwnedCount = false;
    DisplayMode currentDisplayMode = DisplayMode::COLLECTION;
    CraftMode currentCraftMode = CraftMode::NONE;
};

} // namespace Kestrom
