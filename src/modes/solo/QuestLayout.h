#pragma once

#include "data/Enums.h"
#include "modes/solo/LaneElementLayout.h"
#include "modes/solo/QuestManager.h"

namespace Kestrom {

class RewardInfoLayout;

/// One quest: its kind, its opponent, the level that it asks for and its rewards, and the button that starts it.
class QuestLayout : public LaneElementLayout {
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("economy/rewards/RewardInfoLayout.h")

    LINK(QQuickItem, questBackground);
    LINK(QQuickItem, questCompletedPanel);
    LINK(engine::Label, questType);
    LINK(engine::Label, questOpponentName);
    LINK(engine::Label, questOpponentLevel);
    /// Also says why the quest is locked.
    LINK(engine::Label, requiredLevelText);
    LINK(QQuickItem, rewardPanel);
    /// Pairs `{type: "PUZZLE", color: "#..."}`; the first of a type counts.
    FIELD(QVariantList, questTypeColors);
    /// One place for a reward icon.
    LINK(QQmlComponent, rewardContainerTemplate);

public:
    void SetQuest(const QuestModel& parQuestModel, int parLaneId) override;
    /// For the replay list: whatever the quest's state, it can be started.
    void ForcePlayable();
    void OnStartQuestButton();
    void StartQuest();
    void StartMission() { StartQuest(); }
    void CancelMission() {}

    static QColor ColorOf(const QVariantList& parTypeColors, QuestModel::QuestType parType);

    QList<QPointer<RewardInfoLayout>> rewardInfoLayouts;
    QList<QPointer<RewardInfoLayout>> freeInfoLayouts;

protected:
    void OnCreate() override;

private:
    void ShowRewards(const QuestModel& parQuestModel);
    RewardInfoLayout* TakeFreeIcon(RewardType parRewardType);
    void ShowLock(const QString& parText);
};

} // namespace Kestrom
