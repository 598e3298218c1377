/*
 * Sends each change of power, life or modifier through one setter that stores the value, then
 * signals all three numbers, even when the value is the same.
 */
#include "match_view/cards/PowerLifeComponent.h"

#include "data/cards/Card.h"

namespace Kestrom {

void PowerLifeComponent::SetPowerLife(int parPower, int parLife) {
    if (parPower >= 0)
        SetPower(parPower);
    if (parLife >= 0)
        SetLife(parLife);
}

void PowerLifeComponent::InitialiseData(const Card* parData) {
    // Two signals go out: the first pairs the new life with the old power.
    SetLife(engine::Require(parData, "card record").life);
    SetPower(parData->power);
}

void PowerLifeComponent::Set(int& parField, int parValue) {
    parField = parValue;
    TriggerPowerLifeUpdateEvent();
}

} // namespace Kestrom
