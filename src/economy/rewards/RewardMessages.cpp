/*
 * Turns the reward messages into what their panels show. The base class hands FillPanel the panel
 * of the message's type; the message checks its class where it needs more than the text label,
 * looks up its card, item, market entry or blueprint by id or name, and passes the result on.
 * Failed lookups of cards, market items and blueprints are logged, and the reward is still shown.
 * FeatureReward also steers the flow: its main menu case uses no panel and does the last-reward
 * bookkeeping itself.
 */
#include "economy/rewards/RewardMessages.h"

#include "app/ApplicationManager.h"
#include "collection/blueprints/Blueprint.h"
#include "collection/card_face/CardZoomLayout.h"
#include "data/cards/Card.h"
#include "data/localisation/Localise.h"
#include "data/records/Account.h"
#include "data/rooms/DataRoomMarketItems.h"
#include "data/store/DataManager.h"
#include "data/store/ItemRoom.h"
#include "economy/cosmetics/CosmeticItemManager.h"
#include "economy/market/MarketItemLayout.h"
#include "economy/rewards/RewardPanels.h"
#include "engine/text/Convert.h"
#include "link/actions/Scheduler.h"

namespace Kestrom {
namespace {

/// The panel as the class that the message fills, or null after a warning when the scene gave it another.
template <class T>
T* As(EntryRewardLayout& parPanel) {
    auto* locPanel = qobject_cast<T*>(&parPanel);
    if (!locPanel)
        engine::Log::Warning(engine::EnumName(parPanel.rewardType) + " reward panel is not a " +
                             T::staticMetaObject.className());
    return locPanel;
}

void SetText(EntryRewardLayout& parPanel, const QString& parText) {
    if (parPanel.text)
        parPanel.text->SetText(parText);
}

} // namespace

QString ArenaTicketReward::GetText() const {
    return Localise("REWARD_ARENA_TICKET", quantity);
}

QString PhantomArenaTicketReward::GetText() const {
    return Localise("REWARD_PHANTOM_ARENA_TICKET", quantity);
}

QString ArenaPointReward::GetText() const {
    return Localise("REWARD_ARENA_POINTS", quantity);
}

void ArenaTicketFragmentReward::FillPanel(EntryRewardLayout& parPanel) {
    if (auto* locPanel = As<ArenaTicketFragmentRewardLayout>(parPanel))
        locPanel->Display(quantity);
}

void ChestReward::FillPanel(EntryRewardLayout& parPanel) {
    if (auto* locPanel = As<ChestRewardLayout>(parPanel))
        locPanel->SetChestImage(type);
    // The label belongs to the base panel, so the text is set even when the panel is not of the
    // chest class.
    SetText(parPanel, Localise("REWARD_BOOSTER", quantity));
}

void CardReward::Initialize() {
    // Emptied first, so that running this again does not double the copies.
    cardIds.clear();
    // The first and last characters are dropped unread, so the list must come with its brackets.
    // "[12,12,7]" gives 12, 12, 7, and "[]" gives no cards.
    for (const QString& locId : ids.mid(1, ids.size() - 2).split(',', Qt::SkipEmptyParts))
        cardIds.append(engine::Parse<int>(locId.trimmed()));
}

QList<Item> CardReward::GetCardItems(bool parAreGold) const {
    QList<int> locOrder;
    QHash<int, int> locCounts;
    // A new id starts at count 0 and is noted in the order list only then, since the hash keeps no
    // order. For 12, 12, 7 the order is 12, 7 and the counts are 2 and 1.
    for (int locId : cardIds)
        if (locCounts[locId]++ == 0)
            locOrder.append(locId);
    QList<Item> locItems;
    const DataManager& locStore = DataManager::Get();
    for (int locId : locOrder) {
        Card* locCard = parAreGold ? locStore.GetData<GoldCard>(locId) : locStore.GetData<Card>(locId);
        if (!locCard) {
            engine::Log::Warning("No card " + QString::number(locId) + " to show in a card reward");
            // An unknown id is skipped, so the remaining cards are still shown.
            continue;
        }
        locItems.append({locCard, locCounts[locId]});
    }
    return locItems;
}

QString CardReward::GetInfoValue() const {
    // The card icon takes a single id, so only the first is given: 12 for "[12,12,7]".
    return cardIds.isEmpty() ? QString() : QString::number(cardIds.first());
}

void CardReward::FillPanel(EntryRewardLayout& parPanel) {
    if (auto* locPanel = As<CardRewardLayout>(parPanel); locPanel && locPanel->cardsZoomLayout)
        locPanel->cardsZoomLayout->SetData(GetCardItems(false), false);
}

// The ids are read as in the base class but looked up among the gold cards.
void GoldCardReward::FillPanel(EntryRewardLayout& parPanel) {
    if (auto* locPanel = As<CardRewardLayout>(parPanel); locPanel && locPanel->cardsZoomLayout)
        locPanel->cardsZoomLayout->SetData(GetCardItems(true), false);
}

void CosmeticItemReward::FillPanel(EntryRewardLayout& parPanel) {
    if (auto* locPanel = As<CosmeticItemRewardLayout>(parPanel))
        locPanel->DisplayItem(GetItemType(), modelId);
}

QString CosmeticItemReward::GetInfoValue() const {
    // The message carries an id, but the cosmetic icon finds its item by reference, so the id is
    // translated here. An unknown id gives an empty value.
    const CosmeticItemData* locData = CosmeticItemManager::Get().GetCosmeticItemDataById(GetItemType(), modelId);
    return locData ? locData->reference : QString();
}

void BundleReward::FillPanel(EntryRewardLayout& parPanel) {
    // The market files its pictures and names by reference, so the id first names its market item.
    const auto* locMarket = DataManager::Get().GetRoom<DataRoomMarketItems>(DataManager::DATAROOM_NAME_ID_MARKET);
    const MarketItem* locItem = locMarket ? locMarket->GetMarketItemById(marketId) : nullptr;
    if (!locItem)
        engine::Log::Warning("No market item " + QString::number(marketId) + " to show in a bundle reward");
    // Without a market item both the picture and the name are emptied, so a panel used before does
    // not keep the previous bundle's.
    if (auto* locPanel = As<BundleRewardLayout>(parPanel); locPanel && locPanel->bundleImage)
        locPanel->bundleImage->name = locItem ? MarketItemLayout::PictureOf(*locItem) : QString();
    SetText(parPanel, locItem ? MarketItemLayout::NameOf(*locItem) : QString());
}

engine::Routine FeatureReward::Run() {
    if (featureId == MAIN_MENU_ID)
        if (Account* locYou = DataManager::Get().GetYouAccount())
            locYou->hasJustFinishedThePrologue = true;
    return Reward::Run();
}

engine::Routine FeatureReward::ConcreteRun() {
    if (featureId != MAIN_MENU_ID) {
        co_await Reward::ConcreteRun();
        co_return;
    }
    // Only the newest reward may release what waits; an older one leaves the pointer alone for the
    // newer one to deal with. The pointer is cleared before the await, so actions run from the
    // scheduler no longer find this message as the last reward.
    if (ApplicationManager::hackLastReward == this) {
        ApplicationManager::hackLastReward = nullptr;
        co_await engine::Require(ApplicationManager::scheduler, "scheduler").EmptyWaitingActionsInScheduler();
    }
    co_await Next(0);
}

void FeatureReward::FillPanel(EntryRewardLayout& parPanel) {
    // MAIN_MENU_ID has no case because ConcreteRun handles it without filling a panel. Ids not
    // listed here share the default text.
    switch (featureId) {
    case ARENA_ID:
        return SetText(parPanel, Localise("REWARD_FEATURE_ARENA_ID"));
    case RANKED_ID:
        return SetText(parPanel, Localise("REWARD_FEATURE_RANKED_ID"));
    case CRAFTING_ID:
        return SetText(parPanel, Localise("REWARD_FEATURE_CRAFTING_ID"));
    case QUEST_PACK_COMPLETED_ID:
        return SetText(parPanel, Localise("QUEST_PACK_COMPLETED"));
    default:
        return SetText(parPanel, Localise("REWARD_FEATURE_"));
    }
}

void ActReward::FillPanel(EntryRewardLayout& parPanel) {
    if (auto* locPanel = As<ActRewardLayout>(parPanel))
        locPanel->SetActId(actId);
}

void BlueprintReward::FillPanel(EntryRewardLayout& parPanel) {
    const Blueprint* locBlueprint = BlueprintManager::Get().GetBlueprint(blueprintName);
    // A missing blueprint is only logged; the null still goes to the panel, and from there to its
    // summary.
    if (!locBlueprint)
        engine::Log::Warning("No blueprint " + blueprintName + " to show in a blueprint reward");
    if (auto* locPanel = As<BlueprintRewardLayout>(parPanel))
        locPanel->SetBlueprint(locBlueprint);
}

} // namespace Kestrom
