/*
 * Lays out a row of offered cards and reveals them in random order. SetCards picks the arrangement
 * made for that number of cards, fills one slot per card and starts the Reveal routine. Slots are
 * pooled: MakeSlot builds one only when a row is longer than those before it, and ResetLayout
 * hides slots without destroying them. The map from card to slot and the current row are rebuilt
 * with each call of SetCards.
 */
#include "modes/draft/CardDraftRevealController.h"

#include "data/cards/Card.h"
#include "economy/chests/CardRevealFx.h"
#include "engine/log/Log.h"
#include "engine/scene/Objects.h"
#include "engine/time/Random.h"
#include "match/entities/GameCard.h"
#include "match_view/cards/IngameCardLayout.h"

namespace Kestrom {

const QList<QQuickItem*>& DockList::Anchors() {
    // Only the missing places are made, so those given by the scene stay and a second call adds
    // none.
    for (int locIndex = list.size(); locIndex < count; ++locIndex) {
        auto* locAnchor = new QQuickItem;
        locAnchor->setObjectName(QString("draftPlace%1").arg(locIndex));
        engine::SetParent(locAnchor, this);
        list.append(locAnchor);
    }
    // Centred on the list, whatever the number of places.
    for (int locIndex = 0; locIndex < count && locIndex < list.size(); ++locIndex)
        list[locIndex]->setX((locIndex - (count - 1) / 2.0) * spacing);
    // By now the first `count` places have had their x set, on this call as on each earlier one.
    // With 4 places 300 apart they stand at -450, -150, 150 and 450.
    return list;
}

// A list counts only if it has enough places for its own position. Lists with 1, 2 and 2 places
// give 2, because the third would need 3. Asking also creates places that do not exist yet,
// through Anchors.
int CardDraftRevealController::Capacity() const {
    int locCapacity = 0;
    for (int locIndex = 0; locIndex < cardLayoutDocks.size(); ++locIndex)
        if (cardLayoutDocks[locIndex]->Anchors().size() > locIndex)
            locCapacity = locIndex + 1;
    return locCapacity;
}

// The visual is parented to the effect's dock and recorded in cardVisuals, where VisualOf finds
// it. SetCards relies on that entry right after this returns.
CardRevealFx& CardDraftRevealController::MakeSlot(const Card& parFirstCard) {
    auto& locFx = engine::Require(engine::Instantiate<CardRevealFx>(cardRevealFxTemplate, this), "reveal effect");
    locFx.setObjectName(QString("draftCard%1").arg(cardRevealFxs.size()));
    // Its flash stays the one of the first card that the slot shows.
    locFx.SetFlashType(parFirstCard);
    auto& locVisual = engine::Require(engine::Instantiate<GameCard>(cardVisualTemplate, locFx.cardDock), "card visual");
    IngameCardLayout& locLook = LookOf(locVisual);
    locLook.SetLayoutMode(displayMode);
    locLook.DisableHighlight();
    locFx.SetCardVisual(&locVisual, locLook.GetCardLayout());
    cardVisuals.insert(&locFx, &locVisual);
    cardRevealFxs.append(&locFx);
    return locFx;
}

void CardDraftRevealController::SetCards(const QList<Card*>& parCards) {
    // Checked before anything changes, so a refused call leaves the previous row as it was.
    if (parCards.isEmpty() || parCards.size() > Capacity())
        throw engine::Failure(
            QString("A draft row of %1 places cannot show %2 cards").arg(Capacity()).arg(parCards.size()));
    // Switching off first matters: a player still active from the last row would otherwise see no
    // change.
    engine::SetActive(draftSfxPlayer, false);
    engine::SetActive(draftSfxPlayer, true);
    ResetLayout();
    // The list is chosen by the number of cards, so 3 cards use entry 2. ResetLayout must come
    // before this loop, since it clears the map and the row that the loop fills.
    const QList<QQuickItem*>& locAnchors = cardLayoutDocks[parCards.size() - 1]->Anchors();
    for (int locIndex = 0; locIndex < parCards.size(); ++locIndex) {
        Card& locCard = engine::Require(parCards[locIndex], "offered card");
        CardRevealFx& locFx = locIndex < cardRevealFxs.size() ? *cardRevealFxs[locIndex] : MakeSlot(locCard);
        // The card's address is the key, so the same object offered twice leads to its later slot
        // only.
        cardRevealFxsByCard.insert(&locCard, &locFx);
        currentRow.append(&locFx);
        GameCard& locVisual = engine::Require(VisualOf(&locFx), "card visual");
        IngameCardLayout& locLook = LookOf(locVisual);
        locVisual.Initialise(-1, &locCard, false);
        // Every row, not only the slot's first one: a row that was disabled must be pickable again.
        locLook.SetLayoutMode(displayMode);
        locLook.SetData(&locCard);
        // Moves the slot back by half its size so that its middle lies on the anchor. A slot of
        // 200 by 300 goes to (-100, -150).
        locFx.setPosition(QPointF(-locFx.width() / 2, -locFx.height() / 2));
        engine::SetParent(&locFx, locAnchors[locIndex]);
        engine::SetActive(locAnchors[locIndex], true);
        // The slot stays hidden until Reveal reaches it.
        engine::SetActive(&locFx, false);
        locLook.HideTooltip();
    }
    StartRoutine(Reveal());
}

GameCard* CardDraftRevealController::VisualOf(const CardRevealFx* parFx) const {
    return qobject_cast<GameCard*>(cardVisuals.value(parFx).data());
}

IngameCardLayout& CardDraftRevealController::LookOf(GameCard& parVisual) {
    return engine::Require(engine::GetComponent<IngameCardLayout>(&parVisual), "card visual's layout");
}

engine::Routine CardDraftRevealController::Reveal() {
    // Only this row: a slot left over from a longer row holds a card that is no longer offered.
    QList<QPointer<CardRevealFx>> locToReveal = currentRow;
    while (!locToReveal.isEmpty()) {
        // Drawing removes the entry from the routine's own copy, so no slot comes up twice and
        // currentRow stays whole.
        const QPointer<CardRevealFx> locFx = locToReveal.takeAt(engine::random::Range(0, int(locToReveal.size())));
        if (locFx) {
            engine::SetActive(locFx, true);
            engine::SetActive(VisualOf(locFx), true);
            locFx->TriggerAnimation("Reveal");
        }
        // The wait follows each draw, the last one included. With 3 cards and 0.25 seconds, they
        // appear at about 0, 0.25 and 0.5.
        co_await engine::Seconds{cardRevealDelay};
    }
}

void CardDraftRevealController::ResetLayout() {
    for (CardRevealFx* locFx : cardRevealFxs)
        engine::SetActive(locFx, false);
    if (!cardLayoutDocks.isEmpty())
        for (QQuickItem* locAnchor : cardLayoutDocks.last()->Anchors())
            engine::SetActive(locAnchor, false);
    cardRevealFxsByCard.clear();
    currentRow.clear();
}

CardRevealFx* CardDraftRevealController::GetFxByCard(const Card* parCard) const {
    return cardRevealFxsByCard.value(parCard);
}

// Goes through the whole pool, hidden slots too. SetCards sets the display mode again for each
// slot it reuses, which undoes this for the next row.
void CardDraftRevealController::DisableCards() {
    for (CardRevealFx* locFx : cardRevealFxs)
        if (CardLayout* locFace = locFx->GetCardLayout())
            locFace->UdpateMode(CardLayout::DisplayMode::DECK_CONTENT_CARD_PREVIEW);
}

} // namespace Kestrom
