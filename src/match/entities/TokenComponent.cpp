#include "match/entities/TokenComponent.h"

namespace Kestrom {

void TokenComponent::InitialiseSymbolicToken(GameEntity* parSymbolicTokenEntity, GameCard* parGameCard) {
    symbolicEntity = parSymbolicTokenEntity;
    parSymbolicTokenEntity->EnableCollider();
}

void TokenComponent::ResetTransform() {
    if (!symbolicEntity)
        return;
    if (location)
        symbolicEntity->SetPosition(location->Position());
    symbolicEntity->SetLocalScale({1, 1, 1});
}

} // namespace Kestrom
