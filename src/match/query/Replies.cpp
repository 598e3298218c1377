// How the match root offers the answers of a query, and sends the one chosen.

#include "app/ApplicationManager.h"
#include "engine/audio/AudioSource.h"
#include "link/net/GameNetworkManager.h"
#include "match/IngameSceneLayout.h"
#include "match/QuorinGame.h"
#include "match/entities/CancelComponent.h"
#include "match/entities/GameCard.h"
#include "match/entities/Location.h"
#include "match/input/DragArrow.h"
#include "match/input/InputManager.h"
#include "match/query/Query.h"
#include "match_view/cards/CardZoomComponent.h"
#include "match_view/cards/TokenHoverZoom.h"
#include "match_view/hud/IngameLayout.h"
#include "match_view/hud/hints/AttentionComponent.h"
#include "ui/sound/SoundManager.h"

namespace Kestrom {

// Runs a stored query again so that its answers light up; does nothing while the lock is on or no
// query is open.
void QuorinGame::UpdateCurrentQuery() {
    if (currentQuery && !doesLockPlayerQuery)
        StartRoutine(currentQuery->Run());
}

void QuorinGame::EnableEntities(const QList<int>& parGameIds) {
    // Only the player on turn and a judge see the answers lit. For others the reply states stay as
    // they are, while the buttons are still updated.
    if (IsMyTurn() || GetSpectatorRole() == SpectatorRole::JUDGE) {
        for (GameEntity* locEntity : GetGameEntities()) {
            // An earlier cell query may have switched colliders off, so all of them come back on
            // before this query decides anew.
            locEntity->EnableCollider();
            // A reply lock on the entity wins over the query: the answer stays valid but is not
            // lit.
            if (parGameIds.contains(locEntity->gameId) && !locEntity->isGameReplyLocked)
                locEntity->EnableGameReply();
            else
                locEntity->DisableGameReply();
        }
    }
    IngameSceneLayout::Get().GetIngameGui()->UpdateButtons();

    // A click must reach a cell through whatever stands on it.
    if (!IsCellQuery(parGameIds))
        return;
    for (GameEntity* locEntity : GetGameEntities()) {
        if (parGameIds.contains(locEntity->gameId))
            locEntity->EnableCollider();
        else if (auto* locCard = qobject_cast<GameCard*>(locEntity))
            locCard->DisableCollider(false, true);
        else
            locEntity->DisableCollider();
    }
}

// True when the answers include at least one cell or land card and no card of another type. A cell
// together with a creature gives false, so the creature keeps its collider and can be clicked. Ids
// that are neither cards nor cells do not affect the result, and an empty list gives false.
bool QuorinGame::IsCellQuery(const QList<int>& parGameIds) const {
    bool locHasCell = false;
    for (const int locId : parGameIds) {
        const auto* locCard = GetGameEntity<GameCard>(locId);
        const Card* locRecord = locCard ? locCard->card.data() : nullptr;
        if (locRecord && locRecord->type != CardType::LAND)
            return false;
        locHasCell = locHasCell || locRecord || GetGameEntity<Location>(locId);
    }
    return locHasCell;
}

void QuorinGame::ReEnableEntities() {
    // The copy keeps the query alive while EnableEntities works on a reference to its id list.
    if (const auto locQuery = currentQuery)
        EnableEntities(locQuery->GetGameObjectIds());
}

// Takes away the reply state only; colliders stay as the last query left them.
void QuorinGame::DisableAllGameEntities() {
    for (GameEntity* locEntity : GetGameEntities())
        locEntity->DisableGameReply();
    IngameSceneLayout::Get().GetIngameGui()->UpdateButtons();
}

// Spares the card under the local cursor, unlike ZoomOutEveryCard.
void QuorinGame::DisableAllZoomedCards() {
    for (GameEntity* locEntity : GetGameEntities())
        if (auto* locZoom = engine::GetComponent<CardZoomComponent>(locEntity);
            locZoom && locZoom->IsZoomed() && !locZoom->IsCursorOnCard())
            locZoom->ZoomOut();
}

void QuorinGame::ZoomOutEveryCard() {
    for (GameEntity* locEntity : GetGameEntities())
        if (auto* locZoom = engine::GetComponent<CardZoomComponent>(locEntity); locZoom && locZoom->IsZoomed())
            locZoom->ZoomOut();
    if (tokenHoverZoom)
        tokenHoverZoom->Release(tokenHoverZoom->GetCurrentGameCard());
}

void QuorinGame::SendGameReply(int parGameReply) {
    // A reply that the query does not list is dropped without a message, and the query stays open
    // for another choice.
    if (!currentQuery || !currentQuery->IsReplyValid(parGameReply))
        return;
    // Once a first arrow has been drawn, every answer but a cancel closes with the arrow's outro.
    if (arrowLoopSoundFx) {
        arrowLoopSoundFx->Stop();
        if (!cancelComponent || parGameReply != cancelComponent->gameId)
            ApplicationManager::soundManager->PlaySoundFx(InputManager::Get().dragArrow->arrowOutroAudioClip);
    }
    SendGameReply(QString::number(parGameReply));
}

void QuorinGame::SendGameReply(int parGameReplyA, int parGameReplyB) {
    // Sends the pair in the form in which the query listed it, such as "12>40".
    if (currentQuery && currentQuery->IsReplyValid(parGameReplyA, parGameReplyB))
        SendGameReply(QString("%1>%2").arg(parGameReplyA).arg(parGameReplyB));
}

void QuorinGame::SendGameReply(const QString& parGameReply) {
    if (IsSpectator())
        return;
    DisableAllGameEntities();
    // Both public ways to reply need a current query, so a second click sends nothing until
    // another query is set.
    currentQuery.reset();
    InputManager::Get().ResetDrag(false);
    GameNetworkManager& locConnection = *IngameSceneLayout::Get().GetGameNetworkManager();
    // The parameter has to be in place before the command goes out.
    locConnection.AppendParameter("gameObjectId", parGameReply);
    locConnection.SendCommand("gameReply");
}

void QuorinGame::PlayArrowSounds() {
    constexpr double LOOP_DELAY = 0.2;
    const DragArrow& locArrow = engine::Require(InputManager::Get().dragArrow, "arrow");
    // A watcher hears the arrow held, not the player taking it up.
    if (!IsSpectator())
        ApplicationManager::soundManager->PlaySoundFx(locArrow.arrowIntroAudioClip);
    // Created on first use and then kept, so a null pointer tells SendGameReply that no arrow has
    // sounded yet in this match.
    if (!arrowLoopSoundFx) {
        arrowLoopSoundFx = engine::AddComponent<engine::AudioSource>(this);
        arrowLoopSoundFx->clip = locArrow.arrowLoopAudioClip;
        arrowLoopSoundFx->loop = true;
    }
    arrowLoopSoundFx->Play(LOOP_DELAY);
}

void QuorinGame::StopArrowLoop() {
    if (arrowLoopSoundFx)
        arrowLoopSoundFx->Stop();
}

bool QuorinGame::CheckIsReplyAllowedByHintedAnswers(int parGameId) {
    // Entities destroyed since the hint leave null entries. Removing them first means that a list
    // whose entities are all gone counts as empty and allows every answer, instead of blocking
    // them all.
    hintedPossibleAnswers.removeIf([](const GameEntity* parHinted) { return !parHinted; });
    if (hintedPossibleAnswers.isEmpty() || std::ranges::any_of(hintedPossibleAnswers, [&](const GameEntity* parHinted) {
            return parHinted->gameId == parGameId;
        }))
        return true;
    // Restarts their animation.
    ShowHintArrows(false);
    ShowHintArrows(true);
    return false;
}

void QuorinGame::ShowHintArrows(bool parAreShown) {
    for (GameEntity* locHinted : std::as_const(hintedPossibleAnswers))
        if (locHinted) {
            // Whatever the entity is, it gets what draws the eye.
            AttentionComponent::Of(locHinted);
            emit locHinted->onHintArrowShown(parAreShown);
        }
}

void QuorinGame::ClearHintedAnswers() {
    // The arrows are hidden first, because ShowHintArrows finds them through the list that is
    // emptied next.
    ShowHintArrows(false);
    hintedPossibleAnswers.clear();
}

} // namespace Kestrom
