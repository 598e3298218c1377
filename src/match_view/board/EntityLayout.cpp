/*
 * Ties a board object to its game card, passes the owner's colour to the colour components below
 * it, and plays the number effects for power and life changes. UpdatePlayerColor remembers the
 * side, so that SetGameCard and OnEnable can repaint without being told it again.
 */
#include "match_view/board/EntityLayout.h"

#include "match/QuorinGame.h"
#include "match/entities/GameCard.h"
#include "match/entities/MoveAnimationLockHelper.h"
#include "match_view/board/ColorComponent.h"
#include "match_view/fx/FxManager.h"
#include "match_view/fx/numbers/QuantifiableFx.h"

using namespace engine;

namespace Kestrom {

void EntityLayout::SetGameCard(GameCard* parGameCard) {
    // A helper already on the item is reused, so setting another card does not add a second one.
    moveAnimationLockHelper = GetComponent<MoveAnimationLockHelper>(Item());
    if (!moveAnimationLockHelper)
        moveAnimationLockHelper = AddComponent<MoveAnimationLockHelper>(Item());
    gameCard = parGameCard;
    moveAnimationLockHelper->Initialise(parGameCard);
    UpdatePlayerColor(ownerColor);
}

GameCard* EntityLayout::GetGameCard() const {
    return gameCard;
}

// Null while no card is set or once it is destroyed, so callers have to check.
const Card* EntityLayout::Record() const {
    return gameCard ? gameCard->card.data() : nullptr;
}

void EntityLayout::UpdatePlayerColor(PlayerColor parOwnerColor, bool parDoesForceColorComponentUpdate) {
    ownerColor = parOwnerColor;
    if (parDoesForceColorComponentUpdate)
        colorComponents.clear();
    // The components are searched once and then kept; ones added later are missed until a caller
    // forces a new search, as LandLayout does after swapping its building. An empty result is not
    // kept, so the next call searches again.
    if (colorComponents.isEmpty())
        for (ColorComponent* locComponent : GetComponentsInChildren<ColorComponent>(Item(), true))
            colorComponents.append(locComponent);
    for (const QPointer<ColorComponent>& locComponent : std::as_const(colorComponents))
        if (locComponent)
            locComponent->SetPlayerColor(parOwnerColor);
}

double EntityLayout::StartPowerModifierFx(int parQuantity) {
    const FxManager& locEffects = Require(RequireGame().fxManager, "effects");
    return QuantifiableFx::PlayOn(
        parQuantity < 0 ? locEffects.powerDecreaseFxTemplate : locEffects.powerIncreaseFxTemplate, parQuantity, Body());
}

double EntityLayout::StartLifeModifierFx(int parQuantity) {
    const FxManager& locEffects = Require(RequireGame().fxManager, "effects");
    // Without a record the entity gets the ordinary effects, not those of an orb.
    const bool locIsOrb = Record() && Record()->type == CardType::ORB;
    QQmlComponent* locLoss = locIsOrb ? locEffects.orbLifeDecreaseFxTemplate : locEffects.lifeDecreaseFxTemplate;
    QQmlComponent* locGain = locIsOrb ? locEffects.orbLifeIncreaseFxTemplate : locEffects.lifeIncreaseFxTemplate;
    // Zero counts as a gain: -2 takes the loss template, 0 and 3 the gain template.
    return QuantifiableFx::PlayOn(parQuantity < 0 ? locLoss : locGain, parQuantity, Body());
}

} // namespace Kestrom
