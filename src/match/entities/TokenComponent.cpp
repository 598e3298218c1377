/*
 * Binds a card's token entity to its layout and collider, and puts that token back on its cell at
 * normal size.
 */
#include "match/entities/TokenComponent.h"

#include "match_view/board/EntityLayout.h"

namespace Kestrom {

void TokenComponent::InitialiseSymbolicToken(GameEntity* parSymbolicTokenEntity, GameCard* parGameCard) {
    symbolicEntity = parSymbolicTokenEntity;
    if (auto* locLayout = engine::GetComponent<EntityLayout>(parSymbolicTokenEntity))
        locLayout->SetGameCard(parGameCard);
    parSymbolicTokenEntity->EnableCollider();
}

void TokenComponent::ResetTransform() {
    if (!symbolicEntity)
        return;
    // A token without a cell keeps its position and only has its scale reset.
    if (location)
        symbolicEntity->SetPosition(location->RestPosition());
    symbolicEntity->SetLocalScale({1, 1, 1});
}

} // namespace Kestrom
