/*
 * Keeps a piece's power and life numbers in step with its card: SetGameCard subscribes to the
 * card's PowerLifeComponent, whose event drives UpdateDisplay.
 */
#include "match_view/board/LifeEntityLayout.h"

#include "match/entities/GameCard.h"
#include "match_view/cards/PowerLifeComponent.h"
#include "match_view/cards/PowerLifeLayout.h"

namespace Kestrom {

void LifeEntityLayout::SetGameCard(GameCard* parGameCard) {
    EntityLayout::SetGameCard(parGameCard);
    // Without this, changes to the former card would still be drawn here.
    disconnect(powerLifeSubscription);
    powerLifeComponent = engine::GetComponent<PowerLifeComponent>(parGameCard);
    if (powerLifeComponent)
        powerLifeSubscription = engine::Subscribe(powerLifeComponent, &PowerLifeComponent::onPowerLifeUpdateEvent, this,
                                                  &LifeEntityLayout::UpdateDisplay);
    RefreshDisplay();
}

// Draws nothing itself but has the component raise its event, which comes back through
// UpdateDisplay with the current numbers.
void LifeEntityLayout::RefreshDisplay() {
    if (powerLifeComponent)
        powerLifeComponent->TriggerPowerLifeUpdateEvent();
}

void LifeEntityLayout::UpdateDisplay(int parPower, int parPowerModifier, int parLife) {
    if (powerLifeLayout && Record())
        powerLifeLayout->UpdateDisplay(gameCard, parPower, parPowerModifier, parLife);
}

} // namespace Kestrom
