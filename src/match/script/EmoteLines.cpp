/*
 * Plays two short effects on entities of the match: an emote beside the orb of its sender, and a
 * flash. The emote creates its visual in the hint layer, hands it to the orb's attention component
 * and triggers the avatar's animation. The flash runs as a routine of its own, so the action that
 * starts it does not wait for its end.
 */
#include "match/script/EmoteLines.h"

#include "app/ApplicationManager.h"
#include "data/records/Account.h"
#include "data/records/CosmeticItemData.h"
#include "data/store/DataManager.h"
#include "economy/cosmetics/CosmeticItemManager.h"
#include "economy/cosmetics/ItemVisualLayout.h"
#include "engine/time/FrameLoop.h"
#include "engine/tween/Animator.h"
#include "link/net/WorldNetworkManager.h"
#include "match/IngameSceneLayout.h"
#include "match/QuorinGame.h"
#include "match/entities/GameCard.h"
#include "match/entities/Player.h"
#include "match_view/board/OrbLayout.h"
#include "match_view/hud/IngameLayout.h"
#include "match_view/hud/emotes/EmoteMenuLayout.h"
#include "match_view/hud/hints/AttentionComponent.h"
#include "match_view/hud/hints/HintsLayout.h"

namespace Kestrom {
namespace {

// When the server has not said how long emotes stay.
constexpr int DEFAULT_EMOTE_SECONDS = 4;

// The pointer is taken by value, so the routine holds its own copy, which turns null if the item
// is destroyed during the pause.
engine::Routine FlashFor(QPointer<QQuickItem> parFlash, double parSeconds) {
    engine::SetActive(parFlash, true);
    co_await engine::Seconds{parSeconds};
    engine::SetActive(parFlash, false);
}

} // namespace

engine::Routine PlayEmote::ConcreteRun() {
    const IngameSceneLayout* locScene = IngameSceneLayout::GetIngameSceneLayout();
    QuorinGame* locGame = IngameSceneLayout::GetQuorinGame();
    IngameLayout* locDisplay = locScene ? locScene->GetIngameGui() : nullptr;
    const QPointer<EmoteMenuLayout> locMenu = locDisplay ? locDisplay->emoteMenuLayout.get() : nullptr;
    // A closed match, a missing menu or disabled emotes drop the emote quietly, whereas an unknown
    // emote id further down is a failure.
    if (!locGame || !locMenu || !locDisplay->AreEmotesEnabled())
        co_return;
    // Any account other than that of the local player is taken to be the opponent's.
    const bool locIsMine = locGame->me && locGame->me->account && locGame->me->account->id == accountId;
    const Player* locSender = locIsMine ? locGame->me.data() : locGame->him.data();
    const QPointer<GameCard> locOrb = engine::Require(locSender, "player of the emote").orb.data();
    co_await engine::NextFrame{};
    // Orb and menu may be destroyed while the routine waits for the next frame, so both guarded
    // pointers are tested again before use.
    if (!locOrb || !locMenu)
        co_return;

    AttentionComponent& locAttention = engine::Require(AttentionComponent::Of(locOrb), "attention of the orb");
    auto* locVisual = qobject_cast<EmoteVisualLayout*>(CosmeticItemManager::Get().GetCosmeticItemInstanceById(
        CosmeticItemType::EMOTE, emoteId, engine::Require(HintsLayout::Current(), "hint layer").ElementHintDock()));
    const auto* locEmote = qobject_cast<Emote*>(locVisual ? locVisual->GetItemData() : nullptr);
    if (!locEmote) {
        // The instance already sits in the hint dock and would stay there after the throw.
        engine::Destroy(locVisual);
        throw engine::Failure(QString("No emote has the id %1").arg(emoteId));
    }
    locVisual->Initialise(locVisual->GetItemData());
    const int locSeconds = DataManager::Get().GetIntProperty("emotesDuration", DEFAULT_EMOTE_SECONDS);
    locAttention.PlayEmote(locVisual, locVisual->GetTextHint(), locSeconds);
    // Only the sender has to wait: with a clock at 100 and a duration of 4 seconds, the menu stays
    // disabled until 104.
    if (locIsMine)
        locMenu->disableEmotesUntil = engine::FrameLoop::Get().RealTime() + locSeconds;

    const auto* locOrbLayout = engine::GetComponent<OrbLayout>(locOrb);
    // The avatar's animation is optional. Without an orb layout or an animator the emote is still
    // shown. The trigger is built from the name of the emote's type, so the animator must use the
    // same names.
    if (auto* locAnimator =
            engine::GetComponent<engine::Animator>(locOrbLayout ? locOrbLayout->GetAvatarVisualLayout() : nullptr))
        locAnimator->SetTrigger("EMOTE_" + engine::EnumName(locEmote->emoteType));
}

engine::Routine Flash::ConcreteRun() {
    target = &RequireGame().RequireEntity(Parameter<int>(1));
    // A card in play flashes where it stands on the board.
    GameEntity* locShown = target->SeparateToken() ? target->SeparateToken() : target.get();
    AttentionComponent& locAttention = engine::Require(AttentionComponent::Of(locShown), "attention of the entity");
    // Started on the world connection and not on this action, so the flash can run out after the
    // action has finished.
    engine::Require(ApplicationManager::worldNetworkManager, "world connection")
        .StartRoutine(FlashFor(locAttention.flashAnimation.get(), locAttention.flashDuration));
    co_await Next(0);
}

} // namespace Kestrom
