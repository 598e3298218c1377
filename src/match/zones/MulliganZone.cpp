#include "match/zones/MulliganZone.h"

#include "core/net/GameNetworkManager.h"
#include "match/IngameSceneLayout.h"
#include "match/QuorinGame.h"
#include "match/entities/GameCard.h"
#include "match/entities/MoveAnimationLockHelper.h"
#include "match_view/hud/EventTextLayout.h"
#include "match_view/hud/IngameLayout.h"

namespace Kestrom {

using engine::Require;

void MulliganZone::OnEnable() {
    ShowPanel(false);
    for (MulliganElementLayout* locSlot : mulliganElements)
        locSlot->cardToggle = false;
    UpdateZone();
}

void MulliganZone::ShowPanel(bool parIsShown) {
    engine::SetActive(buttonPanel, parIsShown);
    engine::SetActive(backgroundSprite, parIsShown);
}

void MulliganZone::AddCard(GameCard* parCard) {
    if (freeSlots.isEmpty() && usedSlotCount < mulliganElements.size()) {
        freeSlots.append(mulliganElements[usedSlotCount]);
        usedSlotCount = usedSlotCount + 1;
    }
    if (!freeSlots.isEmpty() && !Contains(parCard))
        freeSlots.takeFirst()->gameCard = parCard;
    Zone::AddCard(parCard);
}

void MulliganZone::RemoveCard(GameCard* parCard) {
    if (MulliganElementLayout* locSlot = GetMulliganElementLayout(parCard)) {
        locSlot->gameCard = nullptr;
        locSlot->cardToggle = false;
        freeSlots.append(locSlot);
    }
    Zone::RemoveCard(parCard);
}

void MulliganZone::UpdateZone() {
    for (const MulliganElementLayout* locSlot : mulliganElements) {
        GameCard* locCard = locSlot->gameCard;
        if (!locCard)
            continue;
        engine::SetParent(locCard, locSlot->cardDock);
        locCard->SetWorldPose(locSlot->cardDock->WorldPose());
        locCard->SetActive(true);
        locCard->DisableCollider();
    }
    if (!hasMulliganBeenConfirmed && !Cards().isEmpty() && IsActiveAndEnabled())
        ShowPanel(true);
    OnMulliganTogglesChanges();
}

void MulliganZone::OnMulliganTogglesChanges() {
    for (const MulliganElementLayout* locSlot : mulliganElements)
        engine::SetActive(locSlot->cardDiscardText, locSlot->cardToggle);
}

MulliganElementLayout* MulliganZone::GetMulliganElementLayout(const GameCard* parCard) const {
    for (MulliganElementLayout* locSlot : mulliganElements)
        if (parCard && locSlot->gameCard.data() == parCard)
            return locSlot;
    return nullptr;
}

engine::WorldNode* MulliganZone::GetDockTransform(const GameCard* parCard) const {
    return Require(GetMulliganElementLayout(parCard), "mulligan slot").cardDock;
}

void MulliganZone::OnReachFinalPosition(GameCard* parCard) {
    if (auto* locLock = engine::GetComponent<MoveAnimationLockHelper>(parCard))
        locLock->SetDoesLockMoveAnimation(false);
    UpdateZone();
}

void MulliganZone::OnCardClick(CardLayout* parCardLayout) {
    for (MulliganElementLayout* locSlot : mulliganElements) {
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
    hasMulliganBeenConfirmed = true;
    ShowPanel(false);
    UpdateZone();
    engine::SetActive(RequireGame().playerOrderEventText, false);
    RequireGame().ShowOpponentStillMulligan();
}

} // namespace Kestrom
