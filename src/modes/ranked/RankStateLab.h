#pragma once

#include "engine/scene/Node.h"

#include <QQmlComponent>

Q_MOC_INCLUDE("modes/ranked/RankStateController.h")

namespace Kestrom {

class RankStateController;

/// A bench for the change of rank: each time it is shown it makes a fresh display and plays one scripted series of
/// changes on it. The leagues it expects end at ranks 20, 15, 10, 5 and 0.
class RankStateLab : public engine::Node {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class Scenario {
        RANK_DOWN,
        RANK_UP,
        LEAGUE_UP_TO_SILVER,
        LEAGUE_UP_TO_GOLD,
        LEAGUE_UP_TO_PLATINE,
        LEAGUE_UP_TO_DIAMOND,
        LEAGUE_UP_TO_GOD
    };
    Q_ENUM(Scenario)

    FIELD(Scenario, scenarioToPlay, Scenario::RANK_DOWN);
    LINK(QQmlComponent, rankStateTemplate);

public:
    RankStateController* GetRankState() const { return rankState; }
    /// While the series is being played.
    bool IsPlaying() const { return playing.IsRunning(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static engine::Routine Play(QPointer<RankStateController> parDisplay, Scenario parScenario);

    QPointer<RankStateController> rankState;
    engine::RoutineHandle playing;
};

} // namespace Kestrom
