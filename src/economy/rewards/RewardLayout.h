#pragma once

#include "data/Enums.h"
#include "engine/routine/Routine.h"
#include "engine/text/Label.h"
#include "ui/widgets/QuorinButtonDock.h"

namespace Kestrom {

class RewardInfoLayout;

/// The panel of the reward overlay that shows one kind of reward.
class EntryRewardLayout : public engine::Node {
    Q_OBJECT
    QML_ELEMENT

    FIELD(Kestrom::RewardType, rewardType);
    LINK(engine::Label, text);
    /// Where the small icon of the reward's kind goes.
    LINK(QQuickItem, iconDock);

public:
    /// Once the player has closed the overlay that showed this panel.
    virtual void OnRewardComplete() {}
    /// Replaces the icon shown before.
    void ShowIcon(RewardType parRewardType, const QString& parValue);

    QPointer<RewardInfoLayout> icon;
};

/// The overlay on which rewards are shown one at a time, each until the player presses its button.
class RewardLayout : public engine::Node {
    Q_OBJECT
    QML_ELEMENT

    LINK(QQuickItem, rewardBackground);
    LINK(engine::Label, rewardSourceText);
    LINK(QQuickItem, dailyQuestLayout);
    FIELD(double, fadeInDuration, 1);
    LIST(Kestrom::EntryRewardLayout, rewardPanelConfigs);
    LINK(Kestrom::QuorinButtonDock, nextButton);

public:
    /// Hides every panel and hands out the one of the type, hidden too; a missing one is a warning and null.
    EntryRewardLayout* GetRewardPanel(RewardType parRewardType);
    const QMap<RewardType, EntryRewardLayout*>& GetRewardPanels();
    engine::Routine DisplayRewardRoutine(QString parSourceText, QPointer<EntryRewardLayout> parEntryRewardLayout);
    void DisplayDailyQuest(qint64 parDailyQuestId);
    void OnClick() { SetActive(false); }

    QMap<qint64, QPointer<QObject>> completedDailyQuests;

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    QMap<RewardType, EntryRewardLayout*> rewardPanels;
};

} // namespace Kestrom
