/*
 * Changes a player's quorin or gold and the number of quorin in a well. Each run resolves its
 * target, changes the count or starts the effect that shows the change, and ends by handing a wait
 * to Next. Plain gains and payments share one run that asks virtual methods for the currency and
 * the sign, while QuorinGain replaces that run to add particles. Changes are relative to the
 * current count, so a line that ran twice would count twice.
 */
#include "match/effects/ResourceLines.h"

#include "match/IngameSceneLayout.h"
#include "match/QuorinGame.h"
#include "match/entities/GameCard.h"
#include "match/entities/Location.h"
#include "match/entities/MoveAnimationLockHelper.h"
#include "match/entities/Player.h"
#include "match_view/board/EntityLayout.h"
#include "match_view/fx/FxManager.h"
#include "match_view/fx/numbers/QuantifiableFx.h"
#include "match_view/hud/GameInfoGuiLayout.h"
#include "match_view/hud/IngameLayout.h"

namespace Kestrom {

using engine::Routine;

namespace {

// The cast gives null both for a missing target and for an entity of another type, so either one
// throws and callers can use the reference unchecked.
QuorinLocation& WellOf(GameEntity* parEntity) {
    auto* locWell = qobject_cast<QuorinLocation*>(parEntity);
    if (!locWell)
        throw engine::Failure("The effect has no well");
    return *locWell;
}

} // namespace

// Adds a signed change to the current count and sets no lower bound here: paying 3 from 2 hands -1
// to SetCurrency.
Player& ResourceChange::ChangeCount(Currency parCurrency, int parChange) {
    Player& locPlayer = Need(qobject_cast<Player*>(target.data()), "player");
    locPlayer.SetCurrency(parCurrency, locPlayer.GetCurrency(parCurrency) + parChange);
    return locPlayer;
}

Routine ResourceChange::ConcreteRun() {
    ChangeCount(ChangedCurrency(), Sign() * quantity);
    co_await Next(0);
}

Routine QuorinGain::ConcreteRun() {
    constexpr int MOST_PARTICLES = 7;
    Player& locPlayer = ChangeCount(Currency::quorin, quantity);
    double locWait = 0;
    const FxManager& locEffects = Need(Game().fxManager.data(), "effects");
    const IngameLayout* locDisplay = IngameSceneLayout::Get().GetIngameGui();
    const GameInfoGuiLayout* locPanel = locDisplay ? locDisplay->GetPlayerGameInfoPanel(&locPlayer) : nullptr;
    if (locPanel && locPanel->quorinPanel && locPanel->quorinPanel->isVisible())
        locWait = QuantifiableFx::PlayOn(locEffects.quorinGainFxTemplate, quantity, &locPlayer);
    QPointer<GameEntity> locFrom = BoardTokenOf(qobject_cast<GameCard*>(source.data()));
    // A gain of 12 sends 7 particles and a gain of 3 sends 3, one after the other. The token is
    // held weakly and checked before each particle, as it may be destroyed during a wait. The
    // player's count has changed by then, so only the show is cut short.
    for (int locIndex = 0; locFrom && locIndex < std::min(quantity, MOST_PARTICLES); ++locIndex) {
        Fx* locParticle = engine::Instantiate<Fx>(locEffects.gainQuorinFxTemplate);
        locParticle->SetPosition(locFrom->Position());
        locWait = locParticle->PlayOrVanish();
        co_await engine::Seconds{locWait};
    }
    co_await Next(locWait);
}

void CreateQuorin::Initialize() {
    QuantifiedTargetedEffect::Initialize();
    gameId = Parameter<int>(2);
}

Routine CreateQuorin::ConcreteRun() {
    QuorinLocation& locWell = WellOf(target);
    locWell.SetQuorinCount(locWell.GetQuorinCount() + quantity);
    FxManager& locEffects = Need(Game().fxManager.data(), "effects");
    co_await Next(locEffects.PlayFx(locEffects.createQuorinFxTemplate, &locWell));
}

void HarvestQuorin::Initialize() {
    QuantifiedTargetedEffect::Initialize();
    harvester = EntityAt<GameCard>(1);
}

Routine HarvestQuorin::ConcreteRun() {
    double locWait = 0.2;
    // Well and token are held weakly because the wait for the token's move can outlast either of
    // them.
    QPointer<QuorinLocation> locWell = &WellOf(target);
    GameCard& locHarvester = Need(harvester.data(), "harvesting card");
    // For a creature the effect receives the quantity and the well, and the count is left to it.
    // Other cards take the quorin from the well directly; doing both would drain the well twice.
    if (locHarvester.card && locHarvester.card->type == CardType::CREATURE) {
        QPointer<GameEntity> locToken = &Need(locHarvester.SymbolicEntity(), "harvesting token");
        co_await MoveAnimationLockHelper::WaitFor(locToken.data());
        if (!locToken || !locWell)
            throw engine::Failure("The harvest lost its token or its well");
        FxManager& locEffects = Need(Game().fxManager.data(), "effects");
        locWait = locEffects.Param("harvester", engine::GetComponent<EntityLayout>(locToken.data()))
                      .Param("quantity", quantity)
                      .Param("quorinLocation", locWell.data())
                      .PlayFx(locEffects.harvestQuorinFxTemplate, locWell);
    } else {
        locWell->SetQuorinCount(locWell->GetQuorinCount() - quantity);
    }
    co_await Next(locWait);
}

Routine DestroyQuorin::ConcreteRun() {
    QuorinLocation& locWell = WellOf(target);
    FxManager& locEffects = Need(Game().fxManager.data(), "effects");
    // Played before the count drops, so the effect begins while the well still has its old number.
    const double locWait = locEffects.PlayFx(locEffects.destroyQuorinFxTemplate, &locWell);
    locWell.SetQuorinCount(locWell.GetQuorinCount() - quantity);
    co_await Next(locWait);
}

} // namespace Kestrom
