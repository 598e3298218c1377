/*
 * Runs the overlay that shows one reward at a time. A caller takes a hidden panel from
 * GetRewardPanel, fills it, then awaits DisplayRewardRoutine, which shows it and lasts until the
 * overlay is hidden again. The next button does no more than hide the overlay, and that is what
 * ends the wait.
 */
#include "economy/rewards/RewardLayout.h"

#include "app/screens/QuorinSceneManager.h"
#include "app/screens/SceneLayout.h"
#include "data/records/DailyQuest.h"
#include "economy/daily/DailyQuestLayout.h"
#include "economy/rewards/RewardInfoLayout.h"
#include "engine/text/Convert.h"
#include "engine/tween/Steps.h"
#include "ui/GuiManager.h"

namespace Kestrom {

void EntryRewardLayout::ShowIcon(RewardType parRewardType, const QString& parValue) {
    // The old icon goes before a new one is sought, so a kind without a template leaves the dock
    // empty rather than showing the previous reward's icon.
    if (icon)
        engine::Destroy(icon);
    if (!iconDock)
        return;
    icon = RewardInfoLayout::Create(parRewardType, iconDock);
    if (icon)
        icon->Initialise(parValue);
}

void RewardLayout::OnCreate() {
    nextButton->AddClickListener(this, &RewardLayout::OnClick);
}

void RewardLayout::OnEnable() {
    GuiManager::Get().ResetUi();
}

const QMap<RewardType, EntryRewardLayout*>& RewardLayout::GetRewardPanels() {
    // The index is built at first use and then kept, so panels configured later are not picked up.
    // If two panels share a type, the later one wins.
    if (rewardPanels.isEmpty())
        for (EntryRewardLayout* locPanel : rewardPanelConfigs)
            rewardPanels.insert(locPanel->rewardType, locPanel);
    return rewardPanels;
}

EntryRewardLayout* RewardLayout::GetRewardPanel(RewardType parRewardType) {
    for (EntryRewardLayout* locPanel : GetRewardPanels())
        engine::SetActive(locPanel, false);
    EntryRewardLayout* locPanel = GetRewardPanels().value(parRewardType);
    if (!locPanel)
        engine::Log::Warning(engine::EnumName(parRewardType) + " reward panel not found !");
    return locPanel;
}

void RewardLayout::DisplayDailyQuest(qint64 parDailyQuestId) {
    auto* locQuest = qobject_cast<DailyQuest*>(completedDailyQuests.value(parDailyQuestId).data());
    auto* locRow = engine::GetComponent<DailyQuestLayout>(dailyQuestLayout);
    // An id that was not recorded, or whose quest has since been destroyed, gives null here and
    // leaves the row as it was.
    if (!locQuest || !locRow)
        return;
    locRow->SetData(locQuest);
    engine::SetActive(dailyQuestLayout, true);
}

engine::Routine RewardLayout::DisplayRewardRoutine(QString parSourceText, QPointer<EntryRewardLayout> parPanel) {
    // The level-up scene, when it is loaded, is the backdrop.
    engine::SetActive(rewardBackground, !QuorinSceneManager::Get().GetSceneLayout(SceneLayout::SceneType::REWARD));
    // The overlay must be active before the loop below, which takes a hidden overlay to mean that
    // the player has closed it.
    SetActive(true);
    if (rewardSourceText)
        rewardSourceText->SetText(parSourceText);
    if (parPanel) {
        engine::SetActive(parPanel, true);
        parPanel->setOpacity(0);
        engine::tween::Fade(parPanel, 1, fadeInDuration);
    }
    // A press during the fade hides the overlay at once, but the routine still waits out the full
    // duration, 1 second by default, before it completes.
    co_await engine::Seconds{fadeInDuration};
    while (isVisible())
        co_await engine::NextFrame{};
    // The panel is checked again because it may have been destroyed during the waits.
    if (parPanel)
        parPanel->OnRewardComplete();
}

} // namespace Kestrom
