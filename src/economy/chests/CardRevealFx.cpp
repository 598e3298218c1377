/*
 * Drives the face-down elements of an opened chest from hidden to revealed. The chest scene
 * initialises an element with its rarity, starts its appearance and later makes it clickable; a
 * click then plays the reveal and reports to ChestOpeningLayout::RevealElement, which counts the
 * reports. A blue card is initialised again for later chests, so its set-up has to undo what an
 * earlier reveal left behind. Steps that last several frames are routines, and isRevealed is set
 * before they begin so that an element reports once.
 */
#include "economy/chests/CardRevealFx.h"

#include "app/ApplicationManager.h"
#include "collection/card_face/CardLayout.h"
#include "data/Utils.h"
#include "data/cards/Card.h"
#include "data/cards/CardManager.h"
#include "data/localisation/Localise.h"
#include "economy/chests/ChestOpeningLayout.h"
#include "economy/cosmetics/CosmeticItemManager.h"
#include "economy/cosmetics/ItemVisualLayout.h"
#include "engine/time/FrameLoop.h"
#include "engine/tween/Steps.h"
#include "ui/sound/SoundManager.h"

#include <QEasingCurve>

namespace Kestrom {
namespace {

void PlaySound(const QString& parClip) {
    if (!parClip.isEmpty() && ApplicationManager::soundManager)
        ApplicationManager::soundManager->PlaySoundFx(parClip);
}

/// Moves the item from a place to where it stands, in its parent's coordinates.
engine::Routine Fly(QPointer<QQuickItem> parItem, QPointF parFrom, double parSeconds, QEasingCurve parEase) {
    // The destination is read once, before the first step moves the item, so the item must already
    // stand at its final place when the routine starts.
    const QPointF locTo = parItem ? parItem->position() : QPointF();
    // The first pass runs before any frame is awaited, so the item is put at its start at once.
    // With a linear ease, a flight from x = -200 to 0 stands at -100 at half time. The guarded
    // pointer ends the loop if the item is destroyed on the way.
    for (double locTime = 0; parItem && locTime < parSeconds; locTime += engine::FrameLoop::Get().DeltaTime()) {
        parItem->setPosition(parFrom + (locTo - parFrom) * parEase.valueForProgress(locTime / parSeconds));
        co_await engine::NextFrame{};
    }
    // The loop stops short of full progress, so the exact end place is set here.
    if (parItem)
        parItem->setPosition(locTo);
}

} // namespace

void CardRevealFx::SetCardLayout(CardLayout* parCardLayout) {
    cardLayout = parCardLayout;
    engine::SetParent(parCardLayout, cardDock);
    parCardLayout->setRotation(0);
}

void CardRevealFx::SetCardVisual(QQuickItem* parVisual, CardLayout* parCardLayout) {
    cardLayout = parCardLayout;
    // The layout is only remembered, not moved, since it is already part of the visual.
    engine::SetParent(parVisual, cardDock);
}

void CardRevealFx::ReplaceCardBack(QQuickItem* parDock) {
    CosmeticItemManager::ShowPickedCardBack(currentCardBack, parDock);
}

void CardRevealFx::UpdateCardBack() {
    ReplaceCardBack(cardBackDock);
}

void CardRevealFx::SetFlashType(const Card& parCard) {
    if (flashSprite)
        flashSprite->name = CardManager::Get().GetCardOverlaySprite(
            &parCard,
            parCard.IsGold() ? CardManager::CardOverlayType::MYTHICFLASH : CardManager::CardOverlayType::FLASH);
}

void CardRevealFx::TriggerAnimation(const QString& parTrigger) {
    if (animator)
        animator->SetTrigger(parTrigger);
}

void BlueChestCardRevealFx::OnCreate() {
    engine::Subscribe(boxCollider.data(), &Clickable::onClick, this, &BlueChestCardRevealFx::Reveal);
    // The glow is looked up when the pointer moves, not when subscribing, so one subscription
    // serves whichever glow the latest Initialise chose. A card that cannot be clicked stays dark
    // under the pointer.
    engine::Subscribe(boxCollider.data(), &Selectable::isHoveredChanged, this,
                      [this] { engine::SetActive(currentGlow, boxCollider->isHovered && boxCollider->interactable); });
}

void BlueChestCardRevealFx::UpdateCardBack() {
    // The face has a place of its own for the back, so that the two turn together.
    ReplaceCardBack(cardBackDock ? cardBackDock.data() : cardDock.data());
}

void BlueChestCardRevealFx::Initialise(ItemRarity parCardRarity, ChestOpeningLayout* parChestOpeningLayout) {
    itemRarity = parCardRarity;
    chestOpeningLayout = parChestOpeningLayout;
    isRevealed = false;
    const QString locRarity = engine::EnumName(parCardRarity);
    if (glowColors.contains(locRarity))
        glowColor = glowColors.value(locRarity).value<QColor>();
    const bool locIsLegendary = parCardRarity == ItemRarity::LEGENDARY;
    // The other glow is switched off as well, because a reused card may have been legendary in the
    // last chest and rare in this one.
    currentGlow = locIsLegendary ? legendaryGlowAnimator : glowAnimator;
    engine::SetActive(locIsLegendary ? glowAnimator : legendaryGlowAnimator, false);
    engine::SetActive(currentGlow, false);
    SetClickable(false);
    engine::SetActive(rerollAnimator, false);
    engine::SetActive(appearAnimator, false);
    // An earlier Reveal left this animator turned over, so a reused card is sent back to its
    // hidden state before it is shown again.
    revealAnimator->SetTrigger("Hidden");
}

engine::Routine BlueChestCardRevealFx::PlayAppear(QPointF parChestPosition) {
    // The card can be destroyed during a wait, so this pointer is tested before members are
    // touched again.
    const QPointer<BlueChestCardRevealFx> locThis = this;
    engine::SetActive(appearanceTrail, true);
    // The trail swings out to the right and back while the card flies; a third of the card's width is about one unit
    // of the board at the scene's size.
    if (appearanceTrail)
        engine::tween::PunchPosition(appearanceTrail, QVector3D(float(width() / 3), 0, 0), 0.3, 100, 2)
            .SetEase(trailEase);
    // The flight takes the same 0.3 seconds as the punch of the trail, so both end together.
    co_await Fly(this, parChestPosition, 0.3, trailEase);
    if (!locThis)
        co_return;
    engine::SetActive(appearAnimator, true);
    // With the flight this makes 0.3 + 2 = 2.3 seconds, the value of APPEAR_DURATION; change them
    // together.
    co_await engine::Seconds{2};
    if (locThis)
        engine::SetActive(appearanceTrail, false);
}

QString BlueChestCardRevealFx::RevealSound() const {
    switch (itemRarity) {
    case ItemRarity::LEGENDARY:
        return legendaryAudioClip;
    case ItemRarity::EPIC:
        return epicAudioClip;
    case ItemRarity::RARE:
        return rareAudioClip;
    // Other rarities turn over silently: PlaySound ignores an empty clip.
    default:
        return {};
    }
}

void BlueChestCardRevealFx::Reveal() {
    // The guard sits here rather than in the subscription because Reveal is public and can also be
    // called without a click.
    if (isRevealed || !boxCollider->interactable)
        return;
    isRevealed = true;
    SetClickable(false);
    engine::SetActive(currentGlow, false);
    PlaySound(RevealSound());
    engine::SetActive(appearAnimator, false);
    revealAnimator->SetTrigger("RevealCard");
    if (chestOpeningLayout)
        chestOpeningLayout->RevealElement();
}

// RerollCard calls this first and changes the face 0.3 seconds later, while the flash is playing.
void BlueChestCardRevealFx::PlayReroll() {
    engine::SetActive(rerollAnimator, true);
    engine::SetActive(appearAnimator, false);
}

void PinkChestItemRevealFx::OnCreate() {
    engine::Subscribe(boxCollider.data(), &Clickable::onClick, this, [this] {
        if (isRevealed || !boxCollider->interactable)
            return;
        // Set before the routine starts, since that reports only after 0.7 seconds and a second
        // click in between would be counted as another element.
        isRevealed = true;
        SetClickable(false);
        StartRoutine(RevealRoutine());
    });
}

void PinkChestItemRevealFx::Prepare(ItemRarity parRarity, ChestOpeningLayout* parChestOpeningLayout) {
    itemRarity = parRarity;
    chestOpeningLayout = parChestOpeningLayout;
    isRevealed = false;
    engine::SetActive(rarityNamePanel, false);
    // RevealRoutine switches on every place, so the avatar's place is kept invisible by its scale.
    // PlayPinkChestOpening sets it back to 1 for avatars alone.
    avatarEntry->setScale(0);
    for (QQuickItem* locPlace :
         {mythicCardDock.data(), avatarEntry.data(), orbEntry.data(), cardBackEntry.data(), wellEntry.data()})
        engine::SetActive(locPlace, false);
    SetClickable(false);
}

// Used for gold cards: cosmeticItemData stays null, so the reveal shows no name panel.
void PinkChestItemRevealFx::Initialise(ItemRarity parItemRarity, ChestOpeningLayout* parChestOpeningLayout) {
    Prepare(parItemRarity, parChestOpeningLayout);
}

void PinkChestItemRevealFx::Initialise(CosmeticItemData* parCosmeticItemData,
                                       ChestOpeningLayout* parChestOpeningLayout) {
    Prepare(parCosmeticItemData->itemRarity, parChestOpeningLayout);
    cosmeticItemData = parCosmeticItemData;
    itemNameText->SetText(Localise(Utils::ToMacroCase(parCosmeticItemData->reference) + "_NAME"));
    rarityNameText->SetText(Localise("RARITY_" + engine::EnumName(itemRarity)));
    switch (itemRarity) {
    case ItemRarity::RARE:
        rarityImage->name = rareRaritySprite;
        break;
    case ItemRarity::EPIC:
        rarityImage->name = epicRaritySprite;
        break;
    case ItemRarity::LEGENDARY:
        rarityImage->name = legendaryRaritySprite;
        break;
    default:
        rarityImage->name = commonRaritySprite;
    }
}

QQuickItem* PinkChestItemRevealFx::EntryOf(CosmeticItemType parType) const {
    switch (parType) {
    case CosmeticItemType::AVATAR:
        return avatarEntry;
    case CosmeticItemType::ORB:
        return orbEntry;
    case CosmeticItemType::CARD_BACK:
        return cardBackEntry;
    // The well's place also serves types that have no case of their own.
    default:
        return wellEntry;
    }
}

// The chest's position is unused: an item appears in its own place instead of flying there.
engine::Routine PinkChestItemRevealFx::PlayAppear(QPointF) {
    co_await engine::NextFrame{};
    engine::SetActive(animator->Item(), true);
}

engine::Routine PinkChestItemRevealFx::RevealRoutine() {
    switch (itemRarity) {
    case ItemRarity::LEGENDARY:
        PlaySound(legendaryAudioClip);
        break;
    case ItemRarity::EPIC:
        PlaySound(epicAudioClip);
        break;
    case ItemRarity::RARE:
        PlaySound(rareAudioClip);
        break;
    default:
        PlaySound(commonAudioClip);
    }
    animator->SetTrigger("Explode");
    // The burst plays for 0.7 seconds before the contents appear. The report comes after them, so
    // the last item is on view before the continue panel.
    co_await engine::Seconds{0.7};
    if (cosmeticItemData)
        engine::SetActive(rarityNamePanel, true);
    for (QQuickItem* locPlace :
         {mythicCardDock.data(), avatarEntry.data(), orbEntry.data(), cardBackEntry.data(), wellEntry.data()})
        engine::SetActive(locPlace, true);
    if (chestOpeningLayout)
        chestOpeningLayout->RevealElement();
}

} // namespace Kestrom
