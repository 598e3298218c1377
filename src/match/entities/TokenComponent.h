#pragma once

#include "engine/scene/Behaviour.h"
#include "match/entities/Location.h"

namespace Kestrom {

/// Links a card to the token that stands for it on the board, and to the cell that it stands on.
class TokenComponent : public engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    void InitialiseSymbolicToken(GameEntity* parSymbolicTokenEntity, GameCard* parGameCard);
    void ResetTransform();
    void SetLocation(Location* parLocation) {
        previousLocation = location;
        location = parLocation;
    }

    Ref<GameEntity> symbolicEntity;
    Ref<Location> previousLocation;
    Ref<Location> location;
};

} // namespace Kestrom
