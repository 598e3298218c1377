/*
 * Moves one lane from what it last showed to what it shows now. SetLayouts must hand over the lane
 * id and both tiles first. SetQuest then compares the lane's former state and last quest with the
 * new one and either displays the quest at once or starts a routine that plays the old one out
 * before. DisplayNewElement fills the tile that fits the quest and leaves the docking and the
 * button to NewElementRoutine. Both tiles hang under one parent, which moves from dock to dock so
 * that the tile takes part in the current animation.
 */
#include "modes/solo/QuestLaneLayout.h"

#include "app/screens/GameStateManager.h"
#include "data/localisation/Localise.h"
#include "data/records/SmallRecords.h"

namespace Kestrom {
namespace {

using QuestType = QuestModel::QuestType;

QQuickItem* ItemOf(engine::Animator* parAnimator) {
    return parAnimator ? parAnimator->Item() : nullptr;
}

void Switch(engine::Animator* parAnimator, bool parIsOn) {
    if (parAnimator)
        parAnimator->SetBehaviourEnabled(parIsOn);
}

bool IsAct(int parQuestModelId) {
    return QuestManager::Get().GetQuestModel(parQuestModelId).type == QuestType::ACT;
}

} // namespace

void QuestLaneLayout::OnCreate() {
    ResetLayout();
}

// The animator is switched on before its item appears, so the item is never shown at rest first.
void QuestLaneLayout::Play(engine::Animator* parAnimator) {
    Switch(parAnimator, true);
    engine::SetActive(ItemOf(parAnimator), true);
}

void QuestLaneLayout::ResetLayout() {
    // Animators are stopped and their items hidden separately, because a stopped animator may
    // still be on show: DisplayLock uses just that. The tiles themselves are not touched here.
    for (engine::Animator* locAnimator :
         {newQuestAnimator.data(), completeQuestAnimator.data(), laneLockAnimator.data(), laneCompletedAnimator.data(),
          newActAnimator.data(), openActAnimator.data()})
        Switch(locAnimator, false);
    for (QQuickItem* locItem :
         {ItemOf(newActAnimator), ItemOf(openActAnimator), ItemOf(newQuestAnimator), ItemOf(completeQuestAnimator),
          ItemOf(laneLockAnimator), static_cast<QQuickItem*>(laneUnlockText.data()), ItemOf(laneCompletedAnimator)})
        engine::SetActive(locItem, false);
}

void QuestLaneLayout::SetLayouts(int parLaneId, ActLayout* parActLayout, QuestLayout* parQuestLayout) {
    // Made once when the scene gives no parent; later calls use it again.
    if (!layoutsParent)
        layoutsParent = engine::CreateNode<engine::Node>(this, "layoutsParent");
    laneId = parLaneId;
    actLayout = parActLayout;
    questLayout = parQuestLayout;
    engine::SetParent(layoutsParent, newQuestLayoutDock);
    for (QQuickItem* locTile :
         {static_cast<QQuickItem*>(actLayout.data()), static_cast<QQuickItem*>(questLayout.data())}) {
        engine::SetParent(locTile, layoutsParent);
        engine::SetActive(locTile, false);
    }
}

void QuestLaneLayout::MoveTilesTo(QQuickItem* parDock) {
    // DisplayLock and LockedToQuestRoutine hide the parent, so each move must show it again.
    engine::SetActive(layoutsParent, true);
    engine::SetParent(layoutsParent, parDock);
}

void QuestLaneLayout::SetQuest(const QuestModel& parQuestModel, const LaneData& parLaneData,
                               LaneState parLanePreviousStatus) {
    ResetLayout();
    // The routines go on after this call has returned, so they get copies of the values instead of
    // the caller's references.
    const Shown locShown{parQuestModel.id, parLaneData.indexInAct, parLaneData.actQuestsCount, parLaneData.actName};
    switch (parLanePreviousStatus) {
    case LaneState::LOCKED:
        StartRoutine(LockedToQuestRoutine(locShown));
        return;
    case LaneState::AVAILABLE: {
        // A negative id means that nothing was shown yet. If quest 7 was shown last and 8 comes
        // now, 7 is played out first; if 8 comes again, it is displayed without animation. From
        // one act to another there is no transition either.
        const int locPrevious = GameStateManager::Get().GetPreviousQuestModelId(laneId);
        if (locPrevious >= 0 && locPrevious != parQuestModel.id) {
            if (!IsAct(locPrevious))
                StartRoutine(TransitionFromQuestRoutine(locShown));
            else if (parQuestModel.type != QuestType::ACT)
                StartRoutine(ActToQuestRoutine(locShown));
            else
                DisplayNewElement(locShown, false);
        } else {
            DisplayNewElement(locShown, false);
        }
        return;
    }
    case LaneState::NONE:
        DisplayNewElement(locShown, false);
        return;
    case LaneState::COMPLETED:
        return;
    }
}

void QuestLaneLayout::DisplayNewElement(const Shown& parShown, bool parDoesAnimate) {
    // The id is stored only now, after any leaving animation, because SetQuest needs the old one
    // to choose the transition.
    GameStateManager::Get().SetPreviousQuestModelId(laneId, parShown.questModelId);
    const QuestModel& locModel = QuestManager::Get().GetQuestModel(parShown.questModelId);
    const bool locIsAct = locModel.type == QuestType::ACT;
    engine::Animator* locAnimator = locIsAct ? newActAnimator : newQuestAnimator;
    if (parDoesAnimate)
        Switch(locAnimator, true);
    else
        ResetLayout();
    // The tile of the quest's kind must have been set by SetLayouts, as it is used without a
    // check.
    LaneElementLayout& locTile = locIsAct ? static_cast<LaneElementLayout&>(*actLayout) : *questLayout;
    locTile.SetQuest(locModel, laneId);
    engine::SetActive(actLayout, locIsAct);
    engine::SetActive(questLayout, !locIsAct);
    engine::SetActive(laneTitle, !locIsAct);
    if (!locIsAct) {
        // The index counts from 0: index 2 in an act of 5 quests is given to the text as 3 and 5.
        if (laneProgressionText)
            laneProgressionText->SetText(
                Localise("QUEST_LANE_PROGRESSION", parShown.indexInAct + 1, parShown.actQuestsCount));
        if (laneQuestPackNameText)
            laneQuestPackNameText->SetText(Localise("QUEST_LANE_" + parShown.actName + "_NAME"));
    }
    StartRoutine(NewElementRoutine(locIsAct, parDoesAnimate));
}

engine::Routine QuestLaneLayout::NewElementRoutine(bool parIsAct, bool parDoesAnimate) {
    // The tile may be destroyed during the wait below, so it is held by a guarded pointer and
    // tested again afterwards.
    QPointer<LaneElementLayout> locTile =
        parIsAct ? static_cast<LaneElementLayout*>(actLayout.data()) : questLayout.data();
    engine::Animator* locAnimator = parIsAct ? newActAnimator : newQuestAnimator;
    if (locTile && locTile->startButton)
        locTile->startButton->interactable = false;
    MoveTilesTo(parIsAct ? newActLayoutDock : newQuestLayoutDock);
    engine::SetActive(ItemOf(locAnimator), true);
    if (parDoesAnimate)
        co_await engine::Seconds{parIsAct ? newActAnimationDuration : newQuestAnimDuration};
    // Only the pressing is allowed again. A button that SetQuest hid because of the player's level
    // stays hidden.
    if (locTile && locTile->startButton)
        locTile->startButton->interactable = true;
}

engine::Routine QuestLaneLayout::DestroyQuestRoutine() {
    // A finished quest must not be started while it leaves. NewElementRoutine allows the button
    // again for the next quest.
    if (questLayout && questLayout->startButton)
        questLayout->startButton->interactable = false;
    MoveTilesTo(completeQuestLayoutDock);
    Play(completeQuestAnimator);
    co_await engine::Seconds{completeQuestAnimationDuration};
}

engine::Routine QuestLaneLayout::OpenActRoutine() {
    if (actLayout) {
        // The act's own lock is stopped and hidden so that it does not lie over the opening
        // animation.
        Switch(actLayout->lockAnimator, false);
        engine::SetActive(ItemOf(actLayout->lockAnimator), false);
        if (actLayout->startButton)
            actLayout->startButton->interactable = false;
    }
    MoveTilesTo(openActLayoutDock);
    Play(openActAnimator);
    co_await engine::Seconds{openActAnimationDuration};
}

engine::Routine QuestLaneLayout::LockedToQuestRoutine(Shown parShown) {
    ResetLayout();
    engine::SetActive(layoutsParent, false);
    Play(laneLockAnimator);
    engine::SetActive(laneUnlockText, false);
    // The lock gets the same time as a leaving quest, 3 seconds by default. The tiles stay hidden
    // until NewElementRoutine docks them.
    co_await engine::Seconds{completeQuestAnimationDuration};
    DisplayNewElement(parShown, true);
}

engine::Routine QuestLaneLayout::TransitionFromQuestRoutine(Shown parShown) {
    // The old and the new quest may use the same tile, so filling it before the animation ends
    // would show the new quest leaving.
    co_await DestroyQuestRoutine();
    DisplayNewElement(parShown, true);
}

engine::Routine QuestLaneLayout::ActToQuestRoutine(Shown parShown) {
    co_await OpenActRoutine();
    DisplayNewElement(parShown, true);
}

engine::Routine QuestLaneLayout::QuestToCompletedRoutine() {
    co_await DestroyQuestRoutine();
    Play(laneCompletedAnimator);
}

void QuestLaneLayout::DisplayLock() {
    ResetLayout();
    engine::SetActive(layoutsParent, false);
    // ResetLayout has stopped the animator, so the lock stands still; Play would set it going.
    engine::SetActive(ItemOf(laneLockAnimator), true);
}

void QuestLaneLayout::DisplayCompleted(bool parDoesAnimate) {
    ResetLayout();
    if (parDoesAnimate)
        StartRoutine(QuestToCompletedRoutine());
    else
        engine::SetActive(ItemOf(laneCompletedAnimator), true);
}

void QuestLaneLayout::PlayUnlockAct(int parGetQuestModelId) {
    // A lane whose act is hidden, or is another one, ignores the call.
    if (actLayout && actLayout->isVisible() && actLayout->GetQuestModelId() == parGetQuestModelId)
        actLayout->DisplayLockAnimation();
}

} // namespace Kestrom
