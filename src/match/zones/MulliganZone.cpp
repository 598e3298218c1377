/*
 * Gives the opening cards a slot each, docks them there, and sends discard marks and the final
 * confirmation through the network manager. AddCard and RemoveCard hand slots out and take them
 * back, then end in the base class, which calls UpdateZone to bring the row up to date. While the
 * game animates, a card is docked only after OnReachFinalPosition has flagged it as arrived.
 * Confirming closes the panel and switches the docked cards to their in-game look.
 */
#include "match/zones/MulliganZone.h"

#include "collection/card_face/CardLayout.h"
#include "link/net/GameNetworkManager.h"
#include "match/IngameSceneLayout.h"
#include "match/QuorinGame.h"
#include "match/entities/GameCard.h"
#include "match/entities/MoveAnimationLockHelper.h"
#include "match_view/cards/IngameCardLayout.h"
#include "match_view/hud/EventTextLayout.h"
#include "match_view/hud/IngameLayout.h"

namespace Kestrom {

using engine::Require;

void MulliganZone::OnEnable() {
    ShowPanel(false);
    // Discard marks start afresh on each enable, whereas hasMulliganBeenConfirmed is kept, so a
    // confirmed zone does not open its panel again.
    for (MulliganElementLayout* locSlot : mulliganElements)
        locSlot->cardToggle = false;
    UpdateZone();
}

void MulliganZone::ShowPanel(bool parIsShown) {
    engine::SetActive(buttonPanel, parIsShown);
    engine::SetActive(backgroundSprite, parIsShown);
}

void MulliganZone::AddCard(GameCard* parCard) {
    Require(Require(parCard, "card").Layout(), "card face");
    // The free list is filled once, with the first card. Filling it again later would offer slots
    // that still hold a card.
    if (!areSlotsNumbered) {
        freeSlots = mulliganElements;
        areSlotsNumbered = true;
    }
    // Contains has to be asked before the base class appends the card, so that a card added twice
    // keeps its one slot. When no slot is free, the card still joins the zone, but without a dock.
    if (!freeSlots.isEmpty() && !Contains(parCard)) {
        freeSlots.takeFirst()->gameCard = parCard;
        PlaceSlots();
    }
    Zone::AddCard(parCard);
}

void MulliganZone::RemoveCard(GameCard* parCard) {
    // The slot is emptied before the base class runs, because the UpdateZone it calls would
    // otherwise dock the leaving card again.
    if (MulliganElementLayout* locSlot = GetMulliganElementLayout(parCard)) {
        locSlot->gameCard = nullptr;
        locSlot->cardToggle = false;
        freeSlots.append(locSlot);
        parCard->Layout()->SetIsInMulliganZone(false);
        parCard->Layout()->SetLayoutMode(CardLayout::DisplayMode::INGAME);
        PlaceSlots();
    }
    Zone::RemoveCard(parCard);
}

// Numbers the held slots in list order without gaps: if slots 0, 2 and 3 hold cards, their places
// become 0, 1 and 2, and heldCardCount becomes 3. An empty slot keeps its former place.
void MulliganZone::PlaceSlots() {
    int locPlace = 0;
    for (MulliganElementLayout* locSlot : std::as_const(mulliganElements))
        if (locSlot->gameCard)
            locSlot->place = locPlace++;
    heldCardCount = locPlace;
}

void MulliganZone::UpdateZone() {
    for (const MulliganElementLayout* locSlot : mulliganElements) {
        GameCard* locCard = locSlot->gameCard;
        if (!locCard)
            continue;
        IngameCardLayout& locLayout = *locCard->Layout();
        // Without animation a card counts as arrived at once. With it, the test below leaves the
        // card alone until it has arrived, so docking does not cut its move short.
        if (!RequireGame().animate)
            locLayout.SetIsInMulliganZone(true);
        if (!locLayout.GetIsInMullgianZone())
            continue;
        engine::SetParent(locCard, locSlot->cardDock);
        locCard->SetWorldPose(locSlot->cardDock->WorldPose());
        locCard->SetActive(true);
        locCard->DisableCollider();
        locLayout.SetLayoutMode(hasMulliganBeenConfirmed ? CardLayout::DisplayMode::INGAME
                                                         : CardLayout::DisplayMode::MULLIGAN);
    }
    // OnEnable hides the panel first, and this brings it back if cards are already held.
    if (!hasMulliganBeenConfirmed && !Cards().isEmpty() && IsActiveAndEnabled())
        ShowPanel(true);
    OnMulliganTogglesChanges();
}

void MulliganZone::OnMulliganTogglesChanges() {
    for (const MulliganElementLayout* locSlot : mulliganElements)
        engine::SetActive(locSlot->cardDiscardText, locSlot->cardToggle);
}

// Null for a null card, which would otherwise match the first empty slot.
MulliganElementLayout* MulliganZone::GetMulliganElementLayout(const GameCard* parCard) const {
    for (MulliganElementLayout* locSlot : mulliganElements)
        if (parCard && locSlot->gameCard.data() == parCard)
            return locSlot;
    return nullptr;
}

// Fails for a card that holds no slot, so ask only after AddCard has given it one.
engine::WorldNode* MulliganZone::GetDockTransform(const GameCard* parCard) const {
    return Require(GetMulliganElementLayout(parCard), "mulligan slot").cardDock;
}

void MulliganZone::OnReachFinalPosition(GameCard* parCard) {
    // The card may have left the zone during its move; then it is only unlocked. The flag has to
    // be set before UpdateZone, which skips cards without it.
    if (Contains(parCard))
        parCard->Layout()->SetIsInMulliganZone(true);
    if (auto* locLock = engine::GetComponent<MoveAnimationLockHelper>(parCard))
        locLock->SetDoesLockMoveAnimation(false);
    UpdateZone();
}

void MulliganZone::OnCardClick(CardLayout* parCardLayout) {
    for (MulliganElementLayout* locSlot : mulliganElements) {
        if (!locSlot->gameCard || !locSlot->gameCard->Layout()->HasCardLayout(parCardLayout))
            continue;
        // The command carries the state after the flip: a first click sends discard as true, a
        // second click on the same card sends false.
        locSlot->cardToggle = !locSlot->cardToggle;
        OnMulliganTogglesChanges();
        GameNetworkManager& locConnection = *IngameSceneLayout::Get().GetGameNetworkManager();
        locConnection.AppendParameter("discard", locSlot->cardToggle);
        locConnection.AppendParameter("cardId", locSlot->gameCard->gameId);
        locConnection.SendCommand("mulliganToggle");
    }
}

void MulliganZone::OnMulliganConfirmButton() {
    IngameSceneLayout::Get().GetGameNetworkManager()->SendCommand("mulliganConfirm");
    // Set before UpdateZone, which reads it to choose the INGAME mode and to leave the panel
    // closed.
    hasMulliganBeenConfirmed = true;
    ShowPanel(false);
    UpdateZone();
    engine::SetActive(RequireGame().playerOrderEventText, false);
    RequireGame().ShowOpponentStillMulligan();
    if (IngameLayout* locHud = IngameSceneLayout::Get().GetIngameGui())
        locHud->PauseTimer();
}

} // namespace Kestrom
