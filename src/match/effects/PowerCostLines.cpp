/*
 * Changes the power and cost of cards, for good or until a later line ends the change. A change
 * with a terminable id is applied, then registered with the scheduler under that id; Terminate
 * later takes the same amount off again. Sign() gives the direction, so one run serves both gains
 * and losses.
 */
#include "match/effects/PowerCostLines.h"

#include "app/ApplicationManager.h"
#include "match/entities/GameCard.h"
#include "match/entities/TokenComponent.h"
#include "match_view/board/EntityLayout.h"
#include "match_view/cards/IngameCardLayout.h"
#include "match_view/cards/PowerLifeComponent.h"

namespace Kestrom {

using engine::Routine;

namespace {

Scheduler& TheScheduler() {
    return engine::Require(ApplicationManager::scheduler, "scheduler");
}

/// A line that names no target ends the one registered under its id; without an id it means nothing.
Routine EndTerminable(int parTerminableId) {
    if (parTerminableId != -1)
        TheScheduler().TerminateAction(parTerminableId);
    co_return;
}

int OptionalInt(const QStringList& parParts, int parIndex) {
    // A missing part gives -1, which means "no id" throughout this code; a part that is present
    // but malformed still fails.
    return parIndex < parParts.size() ? engine::Parse<int>(parParts[parIndex]) : -1;
}

} // namespace

void PowerIncrease::Initialize() {
    QuantifiedTargetedEffect::Initialize();
    terminableId = OptionalInt(parameters, 4);
}

Routine PowerIncrease::ConcreteRun() {
    double locWait = 0;
    auto* locCard = qobject_cast<GameCard*>(target.data());
    // Only a card that can stand on the board has a token link; the line is kept or ends its id by that.
    const bool locHasTokenLink = target && engine::GetComponent<TokenComponent>(target.data());
    if (auto* locPower = target ? engine::GetComponent<PowerLifeComponent>(target.data()) : nullptr)
        locPower->SetPowerModifier(locPower->PowerModifier() + Sign() * quantity);
    // Without a token link nothing is registered; the id, if there is one, is ended instead.
    if (!locHasTokenLink) {
        co_await EndTerminable(terminableId);
        co_await Next(0);
        co_return;
    }
    if (GameEntity* locToken = BoardTokenOf(locCard)) {
        // On the board a gain and a loss both show on the token. Elsewhere only a gain shows, on
        // the card's face.
        if (auto* locLook = engine::GetComponent<EntityLayout>(locToken))
            locWait = locLook->StartPowerModifierFx(Sign() * quantity);
    } else if (IngameCardLayout* locFace = locCard && Sign() > 0 ? locCard->Layout() : nullptr) {
        locWait = locFace->StartPowerModifierFx(quantity);
    }
    if (terminableId != -1)
        TheScheduler().AddTeminableAction(terminableId, Self<PowerIncrease>());
    co_await Next(locWait);
}

Routine PowerIncrease::Terminate() {
    // Only this line's share is taken back, so 3 made of 1 and 2 returns to 1 and the other line's
    // modifier stays.
    if (auto* locPower = engine::GetComponent<PowerLifeComponent>(target.data()))
        locPower->SetPowerModifier(locPower->PowerModifier() - Sign() * quantity);
    co_return;
}

Routine SetPower::ConcreteRun() {
    if (auto* locPower = target ? engine::GetComponent<PowerLifeComponent>(target.data()) : nullptr) {
        locPower->SetPower(quantity);
        // The new power stands by itself: earlier modifiers are cleared, not added to it.
        locPower->SetPowerModifier(0);
    }
    co_await Next(0);
}

void CostIncrease::Initialize() {
    QuantifiedTargetedEffect::Initialize();
    // Older or shorter lines may leave out the currency, which then is gold. The id sits behind it
    // in part 5, so a line with an id must also name its currency.
    currency = HasParameter(4) ? engine::Parse<Currency>(Parameter(4)) : Currency::gold;
    terminableId = OptionalInt(parameters, 5);
}

Routine CostIncrease::ConcreteRun() {
    if (!target) {
        co_await EndTerminable(terminableId);
        co_await Next(0);
        co_return;
    }
    GameCard& locCard = TargetCard();
    // The modifier is kept per currency on the card, so it holds even when the card has no face to
    // show it.
    locCard.costModifiers[currency] += Sign() * quantity;
    if (IngameCardLayout* locFace = locCard.Layout()) {
        locFace->StartCostModifierFx(ShownChange(locCard));
        locFace->UpdateCardCost(&locCard, false);
    }
    if (terminableId != -1)
        TheScheduler().AddTeminableAction(terminableId, Self<CostIncrease>());
    co_await Next(0);
}

Routine CostIncrease::Terminate() {
    if (auto* locCard = qobject_cast<GameCard*>(target.data())) {
        // The undo refreshes the shown cost but plays no modifier effect.
        locCard->costModifiers[currency] -= Sign() * quantity;
        if (IngameCardLayout* locFace = locCard->Layout())
            locFace->UpdateCardCost(locCard, false);
    }
    co_return;
}

int CostDecrease::ShownChange(const GameCard& parCard) const {
    // The drop shown is at most the cost in that currency: 3 off a cost of 2 shows -2. The
    // modifier itself takes the full quantity.
    return -std::min(quantity, parCard.GetCosts().value(currency));
}

} // namespace Kestrom
