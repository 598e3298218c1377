/*
 * Fills an act's tile, on a lane or in a fixed place outside the lanes, and answers its button.
 * SetQuest weighs the player's level, the progress and the ownership to decide whether the button
 * shows, whether it can be pressed and whether the lock with its prices lies over the act. The
 * button asks for the ownership again at each press, so a tile filled before a purchase still acts
 * on the current state.
 */
#include "modes/solo/ActLayout.h"

#include "data/localisation/Localise.h"
#include "data/records/Account.h"
#include "data/records/MarketItem.h"
#include "data/store/DataManager.h"
#include "economy/market/PurchaseLayout.h"
#include "engine/text/Format.h"
#include "modes/solo/QuestManager.h"
#include "ui/GuiManager.h"

namespace Kestrom {
namespace {

// Thousands grouped as the player's culture writes them.
QString Amount(int parAmount) {
    return QLocale().toString(parAmount);
}

// A negative price means that there is none: the panel, or the text itself when it has no panel,
// is hidden. A price of 0 is still shown.
void ShowPrice(engine::Label* parText, QQuickItem* parPanel, int parPrice) {
    engine::SetActive(parPanel ? parPanel : parText, parPrice >= 0);
    if (parText && parPrice >= 0)
        parText->SetText(Amount(parPrice));
}

} // namespace

void ActLayout::OnCreate() {
    if (startButton)
        startButton->AddClickListener(this, &ActLayout::OnUnlockActButton);
}

void ActLayout::SetQuest(const QuestModel& parQuestModel, int parLaneId) {
    const QuestManager& locQuests = QuestManager::Get();
    const bool locIsCompleted = locQuests.IsQuestCompleted(parQuestModel.id);
    laneId = parLaneId;
    questModelId = parQuestModel.id;
    if (illustration)
        illustration->name = PictureOr("act_cover_" + QString::number(parQuestModel.id));
    if (actName)
        actName->SetText(Localise("QUEST_LANE_" + parQuestModel.name + "_NAME"));

    // The same tile is filled again later, so every switch goes back to its open state before the
    // checks below close some of them.
    engine::SetActive(startButton, true);
    SetStartInteractable(true);
    engine::SetActive(debugIdText, false);
    if (debugIdText)
        debugIdText->SetText(QString::number(parQuestModel.id));
    const Account* locYou = DataManager::Get().GetYouAccount();
    if ((locYou ? locYou->level : 0) < parQuestModel.requiredLevel)
        engine::SetActive(startButton, false);
    // Outside the lanes, the quest on lane 0 measures the progress. With lane 0 at quest 3, act 5
    // cannot be started yet.
    if (laneId == -1 && locIsCompleted)
        SetStartInteractable(false);
    else if (laneId == -1 && locQuests.GetQuestId(0) < parQuestModel.id)
        SetStartInteractable(false);

    engine::SetActive(lockPanel, false);
    if (locQuests.IsActOwned(parQuestModel.id))
        return;
    if (lockAnimator)
        lockAnimator->SetBehaviourEnabled(false);
    engine::SetActive(lockPanel, true);
    const MarketItem* locItem = locQuests.GetActMarketItem(parQuestModel.id);
    ShowPrice(coinPriceText, coinPricePanel, locItem ? locItem->prices.value(MarketCurrency::COIN, -1) : -1);
    ShowPrice(gemPriceText, gemPricePanel, locItem ? locItem->prices.value(MarketCurrency::GEM, -1) : -1);
    ShowPrice(coinValueText, coinValuePanel, ACT_COIN_VALUE);
}

void ActLayout::OnUnlockActButton() {
    QuestManager& locQuests = QuestManager::Get();
    if (locQuests.IsActOwned(questModelId)) {
        locQuests.StartQuest(laneId);
        SetStartInteractable(false);
        return;
    }
    // A dialog that is already open keeps its item; a second press changes nothing.
    PurchaseLayout& locDialog = engine::Require(GuiManager::Get().GetPurchaseLayout(), "purchase dialog");
    if (!locDialog.IsShown())
        locDialog.Show(locQuests.GetActMarketItem(questModelId), PurchaseLayout::MarketItemTransactionType::PURCHASE);
}

void ActLayout::DisplayLockAnimation() {
    for (QQuickItem* locPanel : {coinPricePanel.data(), gemPricePanel.data(), coinValuePanel.data()})
        engine::SetActive(locPanel, false);
    StartRoutine(LockAnimationRoutine());
}

// The lock rests for half a second. The panel is then hidden and shown again around the start of
// the animator, so it comes back with the animation running.
engine::Routine ActLayout::LockAnimationRoutine() {
    engine::SetActive(lockPanel, true);
    co_await engine::Seconds{0.5};
    engine::SetActive(lockPanel, false);
    if (lockAnimator)
        lockAnimator->SetBehaviourEnabled(true);
    engine::SetActive(lockPanel, true);
}

} // namespace Kestrom
