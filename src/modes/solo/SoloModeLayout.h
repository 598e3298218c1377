#pragma once

#include "modes/solo/QuestLaneLayout.h"
#include "modes/solo/SoloObjectiveLayout.h"
#include "ui/kit/ScrollView.h"

namespace Kestrom {

/// The solo screen: up to three quest lanes, the player's solo objectives and the list of quests to play again. It
/// animates whatever changed since the player last saw it.
class SoloModeLayout : public engine::Node {
    Q_OBJECT
    QML_ELEMENT

    LINK(Kestrom::QuorinButtonDock, eliteMissionsButton);
    LINK(Kestrom::QuorinButtonDock, replayQuestButton);
    LINK(QQmlComponent, laneTemplate);
    LINK(QQmlComponent, objectiveTemplate);
    LINK(QQuickItem, replayQuestPanel);
    /// Its content holds the tiles of the replay list.
    LINK(Kestrom::ScrollView, replayQuestScrollRect);
    LINK(QQuickItem, soloObjectivesPanel);
    LINK(QQuickItem, soloCompletedPanel);
    LIST(QQuickItem, laneDocks);
    LIST(QQuickItem, objectiveDocks);

public:
    void RefreshQuests();
    void PlayUnlockAct(int parGetQuestModelId);
    engine::Routine OnReplayButtonMode();
    bool IsReplayListOpen() const { return replayQuestPanel && engine::IsActiveSelf(replayQuestPanel); }

    QList<QPointer<QuestLaneLayout>> questLaneLayouts;
    QList<QPointer<SoloObjectiveLayout>> soloObjectiveLayouts;
    QMap<int, QPointer<QuestLayout>> replayQuestLayouts;

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void RefreshSoloObjectives();
};

} // namespace Kestrom
