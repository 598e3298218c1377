#pragma once

#include "data/cards/CostContainer.h"
#include "match/MatchEnums.h"
#include "match/entities/GameEntity.h"

namespace Kestrom {

class Account;
class GameCard;
class Zone;

/// One side of the match, with its zones and resources.
class Player : public GameEntity {
    Q_OBJECT
    QML_ANONYMOUS

public:
    using GameEntity::Initialise;
    void Initialise(int parGameId, Account* parAccount);

    /// None, with a warning, for a zone that the player lacks.
    Zone* GetZone(ZoneType parType) const;
    void SetZone(ZoneType parType, Zone* parZone);
    void ClearZones();

    int GetCurrency(Currency parCurrency) { return resources[parCurrency]; }
    void SetCurrency(Currency parCurrency, int parValue);
    void SetDeckSize(int parSize) { emit onDeckSizeChangeEvent(parSize); }
    void SetHandSize(int parSize) { emit onHandSizeChangeEvent(parSize); }

    QPointer<Account> account;
    int life = -1;
    /// In seconds.
    int startingTimebank = 0;
    PlayerColor playerColor = PlayerColor::black;
    Ref<GameCard> orb;
    QMap<ZoneType, Ref<Zone>> zones;
    CostTable resources;

signals:
    void onResourceUpdateEvent(const Kestrom::CostTable& parResources);
    void onDeckSizeChangeEvent(int parSize);
    void onHandSizeChangeEvent(int parSize);
};

} // namespace Kestrom
