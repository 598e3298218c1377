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
    LINK(engine::Label, cardCount);
    LINK(engine::Label, cardMaxOccurenceCount);
    LINK(engine::Label, ownedCardCount);
    LINK(Kestrom::CardCostLayout, cardCostLayout);
    LINK(Kestrom::PowerLifeLayout, powerLifeLayout);
    LINK(engine::Sprite, cardIllustration);
    LINK(engine::Sprite, cardBackground);
    LINK(engine::Sprite, cardRarity);
    LINK(engine::Sprite, cardHighlightImage);
    LINK(engine::Sprite, cardGhostImage);
    LINK(engine::Animator, buttonAnimator);
    LINK(engine::Animator, cardAnimator);
    LINK(Kestrom::KeywordTooltips, tooltipPanel);
    LINK(QQuickItem, cardCountPanel);
    LINK(QQuickItem, ownedCardCountPanel);
    LINK(QQuickItem, newCardPanel);
    LINK(QQuickItem, cardHighlightPanel);
    LINK(QQuickItem, cardGhostPanel);
    LINK(QQuickItem, mythicGlowPanel);
    LINK(QQuickItem, cardPowerGrayMask);
    LINK(QQuickItem, cardLifeGrayMask);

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
