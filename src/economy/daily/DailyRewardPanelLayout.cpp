/*
 * Fills a set of reusable cells from a daily reward grid and plays the stamping of the day just
 * earned. ShowAndStampRoutine drives the sequence: it fills the cells, stamps the past days,
 * places the stamp on the earned cell, marks the next one and then waits for the panel to close.
 * The buttons that call Hide are held back until the marking is over.
 */
#include "economy/daily/DailyRewardPanelLayout.h"

#include "economy/daily/DailyRewardManager.h"
#include "economy/rewards/RewardInfoLayout.h"
#include "engine/scene/Objects.h"
#include "engine/time/Random.h"
#include "home/tutorial/TutorialManager.h"

namespace Kestrom {

void DailyRewardLayout::Initialise(const DailyRewardProgression* parDailyReward) {
    dailyReward = parDailyReward;
    engine::SetActive(nextPanel, false);
    engine::SetActive(stampObject, false);
    if (!stampSprites.isEmpty())
        stampSprite = stampSprites[engine::random::Range(0, int(stampSprites.size()))];
    if (!parDailyReward)
        return;
    dayNumber = parDailyReward->GetGridPosition() + 1;
    // An icon is kept when the kind of reward is unchanged and only gets its new parameter;
    // otherwise it is hidden, destroyed and forgotten, so that the check below builds one of the
    // right kind.
    if (rewardIcon && rewardIcon->GetRewardType() != parDailyReward->GetRewardCurrency()) {
        engine::SetActive(rewardIcon, false);
        engine::Destroy(rewardIcon);
        rewardIcon = nullptr;
    }
    if (!rewardIcon)
        rewardIcon = RewardInfoLayout::Create(parDailyReward->GetRewardCurrency(), iconDock);
    if (rewardIcon) {
        rewardIcon->Initialise(parDailyReward->GetRewardParameter());
        engine::SetParent(rewardIcon, iconDock);
        engine::SetActive(rewardIcon, true);
    }
}

void DailyRewardLayout::SetIsStamped(bool parIsStamped) {
    engine::SetActive(stampObject, parIsStamped);
}

void DailyRewardLayout::PlayNextAnimation() {
    // Switched off first because the animation plays on showing, and a panel already visible would
    // not be shown anew.
    engine::SetActive(nextPanel, false);
    engine::SetActive(nextPanel, true);
}

bool DailyRewardLayout::IsStamped() const {
    return engine::IsActiveSelf(stampObject);
}

bool DailyRewardLayout::IsNextShown() const {
    return engine::IsActiveSelf(nextPanel);
}

void DailyRewardPanelLayout::OnCreate() {
    engine::Subscribe(backgroundButton.data(), &Clickable::onClick, this, &DailyRewardPanelLayout::Hide);
    continueButton->AddClickListener(this, &DailyRewardPanelLayout::Hide);
}

engine::Routine DailyRewardPanelLayout::ShowAndStampRoutine(QString parCurrentGrid, QString parNextGrid,
                                                            int parGridNextPosition) {
    // The panel can be destroyed during a wait, so this guard is tested after each timed one
    // before a member is touched.
    QPointer<DailyRewardPanelLayout> locSelf = this;
    backgroundButton->interactable = false;
    continueButton->SetActive(false);
    InitialiseGridElements(parCurrentGrid);

    // A next position of 0 means that the last cell of the current grid was just earned: 0 gives
    // 14, while 5 gives 4. The cells before the earned one are stamped at once.
    const int locPrevious = parGridNextPosition - 1 < 0 ? DailyRewardManager::GRID_SIZE - 1 : parGridNextPosition - 1;
    for (int locIndex = 0; locIndex < locPrevious && locIndex < dailyRewardLayouts.size(); ++locIndex)
        if (dailyRewardLayouts[locIndex])
            dailyRewardLayouts[locIndex]->SetIsStamped(true);
    co_await engine::Seconds{0.5};
    if (!locSelf)
        co_return;

    if (DailyRewardLayout* locCell = dailyRewardLayouts.value(locPrevious % DailyRewardManager::GRID_SIZE)) {
        // An item's position is relative to its parent, so the cell's corner is converted to the
        // space of the dock's parent.
        const QPointF locPlace = locCell->mapToItem(engine::ParentOf(stampDock), QPointF(0, 0));
        stampDock->setPosition(locPlace);
        stampDock->setSize(locCell->size());
        engine::SetActive(stampDock, true);
    }
    co_await engine::Seconds{delayBetweendStampingStartAndNext};
    if (!locSelf)
        co_return;

    // After the final cell the panel turns to the next grid, which also clears the stamps and
    // hides the stamp dock, before cell 0 is marked.
    if (parGridNextPosition == 0)
        InitialiseGridElements(parNextGrid);
    if (DailyRewardLayout* locNext = dailyRewardLayouts.value(parGridNextPosition))
        locNext->PlayNextAnimation();
    co_await engine::Seconds{delayBetweendNextStartAndContinue};
    if (!locSelf)
        co_return;

    backgroundButton->interactable = true;
    continueButton->SetActive(true);
    co_await engine::WaitUntil([&locSelf] { return !locSelf || !locSelf->IsActiveSelf(); });
}

void DailyRewardPanelLayout::InitialiseGridElements(const QString& parGridId) {
    // The views stay in the dock in the order they were made, which is the order of the cells.
    const auto locCells = DailyRewardManager::Get().GetDailyRewardsFromGrid(parGridId);
    // Views are reused between grids; surplus ones are hidden, and an unknown grid id hides them
    // all.
    for (qsizetype locIndex = locCells.size(); locIndex < dailyRewardLayouts.size(); ++locIndex)
        engine::SetActive(dailyRewardLayouts[locIndex], false);
    for (qsizetype locIndex = 0; locIndex < locCells.size(); ++locIndex) {
        if (dailyRewardLayouts.size() < locIndex + 1)
            dailyRewardLayouts.append(engine::Instantiate<DailyRewardLayout>(cellTemplate, cellsDock));
        DailyRewardLayout* locCell = dailyRewardLayouts[locIndex];
        if (!locCell)
            continue;
        locCell->Initialise(locCells[locIndex]);
        locCell->setScale(1);
        engine::SetActive(locCell, true);
    }
    if (!stamp) {
        stamp = engine::Instantiate(stampTemplate, stampDock);
        if (stamp)
            stamp->setScale(1);
    }
    engine::SetActive(stampDock, false);
}

void DailyRewardPanelLayout::Hide() {
    // Going inactive also ends the final wait in ShowAndStampRoutine.
    SetActive(false);
    TutorialManager::StartIfDue(TutorialManager::StoryType::TUTORIAL_STORY_DAILY_REWARDS);
}

} // namespace Kestrom
