#include "core/app/PackagedContent.h"

#include "data/ResourceManager.h"
#include "data/cards/CardManager.h"
#include "economy/cosmetics/CosmeticItemManager.h"

namespace Kestrom {

void LoadPackagedContent(ResourceManager& parResources) {
    // Later tables refer to earlier ones, so the order is: cards, quests, cosmetic items, blueprints, daily reward
    // grids, loading hints, market. A broken table costs only its own content.
    engine::Guard([&] { engine::Require(parResources.cardManager, "card catalogue").InitialiseCards(); });
    parResources.cosmeticItemManager = new CosmeticItemManager(&parResources);
    engine::Guard([&] { parResources.cosmeticItemManager->InitialiseCosmeticItems(); });
}

} // namespace Kestrom
