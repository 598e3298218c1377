#pragma once

#include "engine/routine/Routine.h"
#include "engine/scene/Node.h"
#include "ui/kit/Clickable.h"
#include "ui/widgets/QuorinButtonDock.h"

// The shared panel that shows a grid of daily welcome rewards and stamps the day just earned.
namespace Kestrom {

class DailyRewardProgression;
class RewardInfoLayout;

/// One cell of the grid: the reward's icon, its stamp, and the marker of the day that comes next.
class DailyRewardLayout : public engine::Node {
    Q_OBJECT
    QML_ELEMENT

    LINK(QQuickItem, iconDock);
    /// Its animation plays each time it is shown.
    LINK(QQuickItem, nextPanel);
    LINK(QQuickItem, stampObject);
    /// The icon that the stamp wears, one of `stampSprites`.
    SHOWN(QString, stampSprite);
    FIELD(QStringList, stampSprites);
    /// From 1, for the label of the cell.
    SHOWN(int, dayNumber);

public:
    void Initialise(const DailyRewardProgression* parDailyReward);
    void SetIsStamped(bool parIsStamped);
    void PlayNextAnimation();
    bool IsStamped() const;
    bool IsNextShown() const;

    const DailyRewardProgression* dailyReward = nullptr;
    QPointer<RewardInfoLayout> rewardIcon;
};

/// Shows one grid, stamps the cell just earned and marks the next; it changes no record.
class DailyRewardPanelLayout : public engine::Node {
    Q_OBJECT
    QML_ELEMENT

    /// A grid that places its children in order.
    LINK(QQuickItem, cellsDock);
    /// Placed over the cell being stamped; the stamp plays when it is shown.
    LINK(QQuickItem, stampDock);
    LINK(Kestrom::Clickable, backgroundButton);
    LINK(Kestrom::QuorinButtonDock, continueButton);
    LINK(QQmlComponent, cellTemplate);
    LINK(QQmlComponent, stampTemplate);
    FIELD(double, delayBetweendStampingStartAndNext, 1.2);
    FIELD(double, delayBetweendNextStartAndContinue, 0.8);

public:
    /// Ends once the panel has been closed. The caller shows the panel first.
    engine::Routine ShowAndStampRoutine(QString parCurrentGrid, QString parNextGrid, int parGridNextPosition);
    void InitialiseGridElements(const QString& parGridId);
    void Hide();

    QList<QPointer<DailyRewardLayout>> dailyRewardLayouts;

protected:
    void OnCreate() override;

private:
    QPointer<QQuickItem> stamp;
};

} // namespace Kestrom
