/*
 * Holds a player's account, zones and resources, and signals resource changes to listeners.
 * SetZone fills the map that GetZone reads and ClearZones empties zone by zone.
 */
#include "match/entities/Player.h"

#include "data/records/Account.h"
#include "engine/text/Convert.h"
#include "match/QuorinGame.h"
#include "match/zones/HandZone.h"

namespace Kestrom {

void Player::Initialise(int parGameId, Account* parAccount) {
    GameEntity::Initialise(parGameId);
    account = parAccount;
}

Zone* Player::GetZone(ZoneType parType) const {
    // For an absent key value() gives null and adds no entry, unlike operator[].
    Zone* locZone = zones.value(parType);
    if (!locZone)
        engine::Log::Warning("Zone " + engine::EnumName(parType) + " does not exist !");
    return locZone;
}

void Player::SetZone(ZoneType parType, Zone* parZone) {
    zones[parType] = parZone;
    // The out-of-game zone is stored without taking this player as its owner.
    if (parType != ZoneType::outOfGame)
        parZone->owner = this;
}

void Player::ClearZones() {
    for (Zone* locZone : std::as_const(zones)) {
        if (!locZone)
            continue;
        locZone->ClearCards();
        // The game's own hand zone loses its cards but is not destroyed with the others.
        if (locZone != RequireGame().playerHandZone)
            engine::Destroy(locZone);
    }
}

void Player::SetCurrency(Currency parCurrency, int parValue) {
    resources[parCurrency] = parValue;
    emit onResourceUpdateEvent(resources);
}

} // namespace Kestrom
