#pragma once

#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "engine/tween/Animator.h"

namespace Kestrom {

class DailyQuest;

/// One of the player's solo objectives, with its reward; it animates when the objective moves on, is done or is
/// replaced.
class SoloObjectiveLayout : public engine::Node {
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("data/records/DailyQuest.h")

    LINK(engine::Label, objectiveText);
    LINK(QQuickItem, rewardDock);
    /// Triggers "ObjectiveCompleted", "ObjectiveNew" and "ObjectiveUp".
    LINK(engine::Animator, objectiveAnimator);
    FIELD(double, objectiveCompletedAnimationDuration, 1);
    FIELD(double, preAnimationSleep, 0.5);

public:
    void SetData(const DailyQuest& parQuest);
    void SetData(const DailyQuest& parQuest, int parProgression);

    engine::Routine ShowCompletedAnimation(QPointer<DailyQuest> parQuest);
    engine::Routine ShowNewObjectiveAnimation(QPointer<DailyQuest> parQuest);
    engine::Routine ShowNextSoloObjectiveAnimation(QPointer<DailyQuest> parOldDailyQuest,
                                                   QPointer<DailyQuest> parNewDailyQuest);
    engine::Routine ShowProgressionAnimation(QPointer<DailyQuest> parQuest, int parOldProgression);

    /// The text of an objective at that progression.
    static QString TextOf(const DailyQuest& parQuest, int parProgression);

protected:
    void OnCreate() override;

private:
    engine::Routine ShowThenFire(QPointer<DailyQuest> parQuest, int parProgression, QString parTrigger);
    void Fire(const QString& parTrigger);
};

} // namespace Kestrom
