#include "app/PackagedContent.h"

#include "app/ApplicationManager.h"
#include "collection/blueprints/Blueprint.h"
#include "data/ResourceManager.h"
#include "data/cards/CardManager.h"
#include "economy/cosmetics/CosmeticItemManager.h"
#include "economy/daily/DailyRewardManager.h"
#include "economy/store/StoreManager.h"
#include "home/hints/LoadingHintManager.h"
#include "modes/solo/QuestManager.h"

namespace Kestrom {

void LoadPackagedContent(ResourceManager& parResources) {
    // Later tables refer to earlier ones, so the order is: cards, quests, cosmetic items, blueprints, daily reward
    // grids, loading hints, market. A broken table costs only its own content.
    engine::Guard([&] { engine::Require(parResources.cardManager, "card catalogue").InitialiseCards(); });
    parResources.questManager = new QuestManager(&parResources);
    engine::Guard([&] { parResources.questManager->InitialiseQuests(); });
    parResources.cosmeticItemManager = new CosmeticItemManager(&parResources);
    engine::Guard([&] { parResources.cosmeticItemManager->InitialiseCosmeticItems(); });
    parResources.blueprintManager = new BlueprintManager(&parResources);
    engine::Guard([&] { parResources.blueprintManager->InitialiseBlueprints(); });
    parResources.dailyRewardManager = new DailyRewardManager(&parResources);
    engine::Guard([&] { parResources.dailyRewardManager->InitialiseDailyRewards(); });
    parResources.loadingHintManager = new LoadingHintManager(&parResources);
    engine::Guard([&] { parResources.loadingHintManager->InitialiseLoadingHints(); });
    if (StoreManager* locStore = ApplicationManager::storeManager)
        engine::Guard([&] { locStore->InitialiseMarket(); });
}

} // namespace Kestrom
