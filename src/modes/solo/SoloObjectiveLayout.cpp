/*
 * Fills a tile with an objective's text and reward icon and animates its changes. The animation
 * routines go through ShowThenFire, which sets the data, shows the tile, waits preAnimationSleep
 * and then sets the trigger, so the player sees the earlier state first. Records are held in a
 * QPointer because they can be destroyed during a wait.
 */
#include "modes/solo/SoloObjectiveLayout.h"

#include "data/localisation/Localise.h"
#include "data/records/DailyQuest.h"
#include "economy/rewards/RewardInfoLayout.h"
#include "modes/solo/QuestManager.h"

namespace Kestrom {

void SoloObjectiveLayout::OnCreate() {
    engine::SetActive(objectiveAnimator ? objectiveAnimator->Item() : nullptr, true);
}

QString SoloObjectiveLayout::TextOf(const DailyQuest& parQuest, int parProgression) {
    QString locText;
    if (parQuest.questType == "COMPLETE_ALL_LANES") {
        const QuestManager& locQuests = QuestManager::Get();
        locText = Localise("DAILY_QUEST_COMPLETE_ALL_LANES", locQuests.GetCompletedQuestCount(),
                           locQuests.GetQuestModelCount());
    } else {
        locText = Localise("DAILY_QUEST_" + parQuest.questType, parQuest.objective);
    }
    // Only objectives above 1 get a counter: progression 1 of 3 adds " (1/3)", while a single-step
    // objective adds nothing.
    if (parQuest.objective > 1)
        locText += QString(" (%1/%2)").arg(parProgression).arg(parQuest.objective);
    return locText;
}

void SoloObjectiveLayout::SetData(const DailyQuest& parQuest) {
    SetData(parQuest, parQuest.progression);
}

// The progression is passed apart from the record so that an older number can be shown before the
// animation.
void SoloObjectiveLayout::SetData(const DailyQuest& parQuest, int parProgression) {
    if (objectiveText)
        objectiveText->SetText(TextOf(parQuest, parProgression));
    // One icon at a time: the one of an earlier objective would show through.
    for (QQuickItem* locOld : engine::ChildrenOf(rewardDock))
        engine::Destroy(locOld);
    if (RewardInfoLayout* locIcon = RewardInfoLayout::Create(parQuest.rewardType, rewardDock)) {
        locIcon->Initialise(parQuest.rewardParam);
        engine::SetActive(rewardDock, true);
    }
}

void SoloObjectiveLayout::Fire(const QString& parTrigger) {
    if (objectiveAnimator)
        objectiveAnimator->SetTrigger(parTrigger);
}

// The arguments are taken by value, since the routine outlives the call and a reference could
// dangle after the wait.
engine::Routine SoloObjectiveLayout::ShowThenFire(QPointer<DailyQuest> parQuest, int parProgression,
                                                  QString parTrigger) {
    if (!parQuest)
        co_return;
    SetData(*parQuest, parProgression);
    SetActive(true);
    co_await engine::Seconds{preAnimationSleep};
    Fire(parTrigger);
}

engine::Routine SoloObjectiveLayout::ShowCompletedAnimation(QPointer<DailyQuest> parQuest) {
    co_await ShowThenFire(parQuest, parQuest ? parQuest->progression : 0, "ObjectiveCompleted");
}

engine::Routine SoloObjectiveLayout::ShowNewObjectiveAnimation(QPointer<DailyQuest> parQuest) {
    co_await ShowThenFire(parQuest, parQuest ? parQuest->progression : 0, "ObjectiveNew");
}

engine::Routine SoloObjectiveLayout::ShowNextSoloObjectiveAnimation(QPointer<DailyQuest> parOldDailyQuest,
                                                                    QPointer<DailyQuest> parNewDailyQuest) {
    if (parOldDailyQuest) {
        co_await ShowThenFire(parOldDailyQuest, parOldDailyQuest->progression, "ObjectiveCompleted");
        // Gives the completion animation time to play before the new objective replaces the text
        // and icon.
        co_await engine::Seconds{objectiveCompletedAnimationDuration};
    }
    // Checked only after the waits, during which the new record may have gone.
    if (!parNewDailyQuest)
        co_return;
    SetData(*parNewDailyQuest);
    SetActive(true);
    Fire("ObjectiveNew");
}

engine::Routine SoloObjectiveLayout::ShowProgressionAnimation(QPointer<DailyQuest> parQuest, int parOldProgression) {
    co_await ShowThenFire(parQuest, parOldProgression, "ObjectiveUp");
    // The record may have gone during the wait; the tile then keeps the old number.
    if (parQuest)
        SetData(*parQuest);
}

} // namespace Kestrom
