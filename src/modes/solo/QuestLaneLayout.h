#pragma once

#include "data/Enums.h"
#include "engine/tween/Animator.h"
#include "modes/solo/ActLayout.h"
#include "modes/solo/QuestLayout.h"

namespace Kestrom {

class LaneData;

/// One lane of the solo campaign. It holds a quest tile and an act tile, shows at most one, and animates the lane's
/// changes: the lock opening, a quest leaving and the next coming in, an act opening, the lane completed.
class QuestLaneLayout : public engine::Node {
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("data/records/SmallRecords.h")

    LINK(engine::Animator, newActAnimator);
    LINK(QQuickItem, newActLayoutDock);
    FIELD(double, newActAnimationDuration, 3);
    LINK(engine::Animator, openActAnimator);
    LINK(QQuickItem, openActLayoutDock);
    FIELD(double, openActAnimationDuration, 3);
    LINK(engine::Animator, newQuestAnimator);
    LINK(QQuickItem, newQuestLayoutDock);
    FIELD(double, newQuestAnimDuration, 1);
    LINK(engine::Animator, completeQuestAnimator);
    LINK(QQuickItem, completeQuestLayoutDock);
    FIELD(double, completeQuestAnimationDuration, 3);
    LINK(engine::Animator, laneLockAnimator);
    LINK(engine::Animator, laneCompletedAnimator);
    LINK(engine::Label, laneUnlockText);
    LINK(QQuickItem, laneTitle);
    LINK(engine::Label, laneQuestPackNameText);
    LINK(engine::Label, laneProgressionText);
    FIELD(int, laneId);
    LINK(QQuickItem, layoutsParent);
    LINK(Kestrom::QuestLayout, questLayout);
    LINK(Kestrom::ActLayout, actLayout);

public:
    void SetLayouts(int parLaneId, ActLayout* parActLayout, QuestLayout* parQuestLayout);
    /// An AVAILABLE lane, animated from the state that it was last shown in.
    void SetQuest(const QuestModel& parQuestModel, const LaneData& parLaneData, LaneState parLanePreviousStatus);
    void DisplayLock();
    void DisplayCompleted(bool parDoesAnimate);
    void PlayUnlockAct(int parGetQuestModelId);
    void ResetLayout();
    void HideTitle() { engine::SetActive(laneTitle, false); }

protected:
    void OnCreate() override;

private:
    struct Shown {
        int questModelId;
        int indexInAct;
        int actQuestsCount;
        QString actName;
    };

    void DisplayNewElement(const Shown& parShown, bool parDoesAnimate);
    engine::Routine NewElementRoutine(bool parIsAct, bool parDoesAnimate);
    engine::Routine DestroyQuestRoutine();
    engine::Routine OpenActRoutine();
    engine::Routine LockedToQuestRoutine(Shown parShown);
    engine::Routine TransitionFromQuestRoutine(Shown parShown);
    engine::Routine ActToQuestRoutine(Shown parShown);
    engine::Routine QuestToCompletedRoutine();
    void MoveTilesTo(QQuickItem* parDock);
    static void Play(engine::Animator* parAnimator);
};

} // namespace Kestrom
