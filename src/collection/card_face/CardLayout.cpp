/*
 * Fills a card's face from its record and adapts it to the place where it is shown. Each display
 * mode maps to a set of trait bits, and `UdpateMode` turns these bits, together with the quantity,
 * the availability and the craft mode, into visible panels and button behaviour. `SetData`,
 * `SetQuantity` and `SetIsAvailable` store their part and then run `UdpateMode` again, so the look
 * is derived in one place. Clicks and hovering come in through the base's subscriptions and are
 * routed by the same stored mode.
 */
#include "collection/card_face/CardLayout.h"

#include "app/screens/QuorinSceneManager.h"
#include "app/screens/SceneLayout.h"
#include "collection/card_face/CardCostLayout.h"
#include "collection/card_face/KeywordTooltips.h"
#include "data/cards/Card.h"
#include "data/cards/CardManager.h"
#include "data/cards/CardTextUtils.h"
#include "data/localisation/Localise.h"
#include "data/rooms/DeckRooms.h"
#include "data/store/DataManager.h"
#include "engine/text/Convert.h"
#include "engine/tween/Animator.h"
#include "match/QuorinGame.h"
#include "match/zones/MulliganZone.h"
#include "match_view/cards/PowerLifeLayout.h"

using namespace engine;

namespace Kestrom {
namespace {

using Mode = CardLayout::DisplayMode;
using SceneType = QuorinSceneManager::SceneType;

// The values are combined with `|` and tested with `&`, so each must be a distinct power of two.
enum Trait {
    SHOWS_COUNT = 1,
    CLICKABLE = 2,
    /// Presses go to whatever lies below, such as the card's collider.
    WITHOUT_BUTTON = 4,
    EXPLAINS_ON_HOVER = 8,
    // The owned count itself opens in `OnHover`, so a mode with this bit shows it only if it has
    // `EXPLAINS_ON_HOVER` too.
    SHOWS_OWNED = 16
};

// A new mode needs an entry here, because `UdpateMode` and `OnHover` both look their mode up and
// an absent one throws.
int TraitsOf(Mode parMode) {
    static const QMap<Mode, int> TRAITS{{Mode::COLLECTION, SHOWS_COUNT | CLICKABLE},
                                        {Mode::INGAME, WITHOUT_BUTTON},
                                        {Mode::MULLIGAN, CLICKABLE},
                                        {Mode::HISTORY, 0},
                                        {Mode::CARD_ZOOM, WITHOUT_BUTTON},
                                        {Mode::MULTIPLE_CARDS_ZOOM, SHOWS_COUNT | WITHOUT_BUTTON},
                                        {Mode::CARD_VIEWER, 0},
                                        {Mode::CRAFT_CARD, SHOWS_COUNT},
                                        {Mode::DECK_CONTENT_CARD_PREVIEW, 0},
                                        {Mode::ARENA_DRAFT, CLICKABLE | EXPLAINS_ON_HOVER},
                                        {Mode::CHEST_OPENING, WITHOUT_BUTTON | EXPLAINS_ON_HOVER | SHOWS_OWNED},
                                        {Mode::LEVEL_UP_REWARD_DRAFT, CLICKABLE | EXPLAINS_ON_HOVER | SHOWS_OWNED}};
    if (!TRAITS.contains(parMode))
        throw Failure("parCurrentDisplayMode is out of range");
    return TRAITS[parMode];
}

CardPicker& PickerOf(SceneType parScene) {
    SceneLayout* locRoot = Require(ApplicationManager::quorinSceneManager, "scene manager").GetSceneLayout(parScene);
    return Require(dynamic_cast<CardPicker*>(locRoot), "card picker of the scene " + EnumName(parScene));
}

// The first item of each list is the keyword's own key: `X` becomes `TOOLTIP_X`, and the other
// items pass through unchanged.
QStringList TooltipsOf(const QString& parRawText) {
    QStringList locTexts;
    for (QStringList locItems : CardTextUtils::ExtractKeywords(parRawText)) {
        locItems[0].prepend("TOOLTIP_");
        locTexts.append(CardTextUtils::ConvertedKeyword(locItems));
    }
    // A null `QString` equals an empty one, so this drops each keyword whose explanation came out
    // empty, and no blank tip is shown.
    locTexts.removeAll(QString());
    return locTexts;
}

} // namespace

// The mode is applied before there is a record, so `UdpateMode` meets a null `dataCard` here.
// `SetData` later applies the stored mode again.
CardLayout* CardLayout::Create(QQuickItem* parDock, DisplayMode parMode) {
    CardLayout* locFace = Instantiate<CardLayout>(CardManager::Get().cardTemplate, parDock);
    locFace->UdpateMode(parMode);
    return locFace;
}

void CardLayout::SetData(Data* parData) {
    DeckElementLayout::SetData(parData);
    SetRulesText(dataCard->GetText());
    cardName->SetText(dataCard->GetShownName());
    cardType->SetText(Localise(EnumName(dataCard->type)));
    powerLifeLayout->SetCardPowerLife(dataCard);
    SetPictures();
    cardCostLayout->UpdateCardCost(*dataCard, false);
    // Set for every record, since a face can be refilled: one that showed an artifact gets its
    // cost back with the next card of another type.
    cardCostLayout->SetActive(dataCard->type != CardType::ARTIFACT);
    tooltipKeywords = TooltipsOf(dataCard->GetText());
    // Runs last, because the highest number of copies and the owned status are read from the new
    // record.
    UdpateMode(currentDisplayMode);
}

// A text whose markup can't be converted is shown raw and logged, so it doesn't stop the rest of
// the face from being filled. The keyword tips stay those of the record, whatever text is given
// here.
void CardLayout::SetRulesText(const QString& parRawText) {
    try {
        cardText->SetText(CardTextUtils::ConvertKeywords(parRawText));
    } catch (const Failure&) {
        Log::Error((dataCard ? dataCard->referenceName : QString()) + " text error");
        cardText->SetText(parRawText);
    }
}

void CardLayout::SetPictures() {
    using Overlay = CardManager::CardOverlayType;
    CardManager& locArt = CardManager::Get();
    const bool locIsGold = dataCard->IsGold();
    cardBackground->name = locArt.GetCardBackgroundSprite(dataCard);
    cardIllustration->name = locArt.GetCardIllustationSprite(dataCard);
    cardHighlightImage->name = locArt.GetCardOverlaySprite(dataCard, locIsGold ? Overlay::MYTHICGLOW : Overlay::GLOW);
    grayMaskPicture = locArt.GetCardOverlaySprite(dataCard, locIsGold ? Overlay::MYTHICMASK : Overlay::MASK);
    cardRarity->name = locArt.GetCardRaritySprite(dataCard->rarity);
    // The qualifier is needed: the node's own `SetActive` would hide the free function.
    engine::SetActive(mythicGlowPanel, locIsGold);
}

// Rebuilds the whole state from the stored fields, so it can run any number of times. The traits
// are looked up first, so that an unknown mode throws before anything has changed.
void CardLayout::UdpateMode(DisplayMode parCurrentDisplayMode) {
    const int locTraits = TraitsOf(parCurrentDisplayMode);
    currentDisplayMode = parCurrentDisplayMode;

    engine::SetActive(cardCountPanel, locTraits & SHOWS_COUNT);
    ghostOutlineColor = ghostGlowColor;
    cardCount = QString::number(quantity);
    if (dataCard)
        cardMaxOccurenceCount = QString::number(dataCard->GetMaxOccurence());

    interactionButton->interactable = locTraits & CLICKABLE;
    interactionButton->setAcceptedMouseButtons(locTraits & WITHOUT_BUTTON ? Qt::NoButton : Qt::AllButtons);
    // The button is off only where it neither takes presses nor explains on hover. INGAME has 4
    // alone and is disabled; CHEST_OPENING has 4 + 8 + 16 = 28 and stays enabled, though it
    // accepts no mouse button.
    interactionButton->setEnabled(!(locTraits & WITHOUT_BUTTON) || (locTraits & EXPLAINS_ON_HOVER));

    if (currentDisplayMode == Mode::INGAME)
        engine::SetActive(cardHighlightPanel, false);

    const bool locIsInCollection = currentDisplayMode == Mode::COLLECTION;
    const bool locIsCrafting = currentCraftMode == CraftMode::CARD;
    // Mask and ghost exclude each other. With quantity 0 the collection shows the mask, but the
    // ghost while crafting. With quantity 2 and an unavailable card it shows the mask, and neither
    // while crafting.
    SetGrayMaskVisible(locIsInCollection && !locIsCrafting && (quantity <= 0 || !isAvailable));
    engine::SetActive(cardGhostPanel, locIsInCollection && locIsCrafting && quantity <= 0);

    // Cleared at every run, so that a face moved to another mode doesn't keep its former owned
    // status.
    showsOwnedCount = false;
    engine::SetActive(ownedCardCountPanel, false);
    engine::SetActive(newCardPanel, false);
    if (locTraits & SHOWS_OWNED)
        ShowOwnedStatus(currentDisplayMode == Mode::CHEST_OPENING ? 1 : 0);
}

// Copies just gained don't count as owned before. From a chest, 3 owned gives 3 > 1 and a count of
// 2, while 1 owned gives the new-card panel. In a reward draft nothing is gained yet, so 1 owned
// already counts.
void CardLayout::ShowOwnedStatus(int parCopiesJustGained) {
    const int locOwned = DataManager::Get().GetCollection()->GetItem(dataCard).count;
    showsOwnedCount = locOwned > parCopiesJustGained;
    ownedCardCount = Localise("OWNED_CARD_COUNT", showsOwnedCount ? locOwned - parCopiesJustGained : 0);
    engine::SetActive(newCardPanel, !showsOwnedCount);
}

// Doesn't call the base, which would gray the card at 0 in every mode; here the mode has a say.
void CardLayout::SetQuantity(int parQuantity) {
    quantity = parQuantity;
    UdpateMode(currentDisplayMode);
}

void CardLayout::SetIsAvailable(bool parIsAvailable) {
    isAvailable = parIsAvailable;
    UdpateMode(currentDisplayMode);
}

void CardLayout::SetGrayMaskVisible(bool parIsVisible) {
    DeckElementLayout::SetGrayMaskVisible(parIsVisible);
    engine::SetActive(cardPowerGrayMask, parIsVisible);
    engine::SetActive(cardLifeGrayMask, parIsVisible);
}

// A trigger for a hidden face is dropped, not kept for later.
void CardLayout::SetHighlighted(bool parIsHighlighted) {
    if (isVisible())
        buttonAnimator->SetTrigger(parIsHighlighted ? "Highlighted" : "Normal");
}

void CardLayout::DisplayTooltip() {
    tooltipPanel->Show(tooltipKeywords);
}

void CardLayout::HideTooltip() {
    tooltipPanel->Show({});
}

void CardLayout::DeckIn() {
    DeckPanel& locPanel = Require(deckContentPanel, "deck panel");
    // While crafting, a click only picks the card, before the check of the quantity, so a card
    // without copies can be picked.
    if (locPanel.IsCrafting())
        return locPanel.PickCraftCard(dataCard);
    const DataRoomDeck* locDeck = locPanel.GetEditedDeckRoom();
    // A refused card returns without a word, and the animation plays only for one that passes. The
    // order matters: the card is asked only once a deck is open and a copy is there.
    if (!locDeck || quantity < 1 || !Require(dataCard, "card").CanDeckIn(locDeck, false, locPanel.GetDeckSize()))
        return;
    cardAnimator->SetTrigger("CardDeckIn");
    DeckElementLayout::DeckIn();
}

void CardLayout::ZoomIn() {
    if (currentDisplayMode == Mode::COLLECTION)
        DeckElementLayout::ZoomIn();
}

// The cases match the modes marked `CLICKABLE` in `TraitsOf`; a mode that gains that bit needs a
// case here to react.
void CardLayout::OnButtonClick() {
    switch (currentDisplayMode) {
    case Mode::COLLECTION:
        return DeckIn();
    case Mode::MULLIGAN:
        return Require(RequireGame().playerMulliganZone, "mulligan zone").OnCardClick(this);
    case Mode::ARENA_DRAFT:
        cardAnimator->SetTrigger("CardDeckIn");
        return PickerOf(SceneType::PANDORA_MODE).PickCard(dataCard);
    case Mode::LEVEL_UP_REWARD_DRAFT:
        return PickerOf(SceneType::REWARD).PickCard(dataCard);
    default:
        return;
    }
}

void CardLayout::OnHover(bool parIsHovered) {
    if (!(TraitsOf(currentDisplayMode) & EXPLAINS_ON_HOVER))
        return;
    parIsHovered ? DisplayTooltip() : HideTooltip();
    engine::SetActive(ownedCardCountPanel, parIsHovered && showsOwnedCount);
}

} // namespace Kestrom
