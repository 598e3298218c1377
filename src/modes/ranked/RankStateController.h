#pragma once

#include "engine/routine/Routine.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "engine/tween/Animator.h"

#include <QQmlComponent>
#include <QVector3D>

Q_MOC_INCLUDE("ui/widgets/AnimatedToggleLayout.h")

namespace Kestrom {

class AnimatedToggleLayout;

/// Replays a change of rank at the end of a ranked match: stars filling or emptying one by one, the rank changing,
/// a medal that evolves into the next league, or a move within the top league. The after-match sequence waits for it,
/// so its durations set the pace.
class RankStateController : public engine::Node {
    Q_OBJECT
    QML_ELEMENT

    LINK(QQuickItem, starsDock);
    /// From one star's centre to the next.
    FIELD(double, starsPadding, 3.25);
    LINK(QQmlComponent, starTemplate);
    LINK(QQuickItem, medalDock);
    /// By league index: the league's medal, whose "Evolution" turns it into the next league's.
    LIST(QQmlComponent, leagueChangeMedalTemplates);
    LINK(engine::Label, reasonText);
    /// "FadeOut" and "FadeIn"; its entry clip is the change of the rank's text, restarted for each change.
    LINK(engine::Animator, rankTextAnimator);
    LINK(engine::Label, rankText);
    LINK(engine::Animator, rankUpAnimator);
    LINK(engine::Label, rankUpText);
    LINK(engine::Animator, rankDownAnimator);
    FIELD(double, initialWaitDuration, 1);
    FIELD(double, lastStarUpAdditionalDuration, 1);
    FIELD(double, lastStarDownAdditionalDuration, 1.75);
    FIELD(double, leagueUpDuration, 3);
    FIELD(double, leagueUpEndDuration, 1);
    FIELD(double, rankTextChangeWaitDuration, 0.75);
    FIELD(double, rankUpEndDuration, 0.75);
    FIELD(double, rankDownEndDuration, 0.75);
    FIELD(double, starUpDuration, 0.1);
    FIELD(double, starDownDuration, 0.5);

public:
    engine::Routine HandleRankState(int parOldRank, int parNewRank, int parOldStarCount, int parNewStarCount,
                                    QString parReason);

    void Initialise(int parRank, int parInitialStarCount);
    void InitialiseStars(int parInitialStarCount, int parStarMaxCount);
    void AddStar(QVector3D parPosition, bool parIsEmpty);

    QQuickItem* GetCurrentMedal() const { return currentMedal; }
    const QList<QPointer<AnimatedToggleLayout>>& GetStarLayouts() const { return starLayouts; }
    int GetCurrentVisibleStars() const { return currentVisibleStars; }

protected:
    void OnCreate() override;

private:
    using Self = QPointer<RankStateController>;

    static engine::Routine HandleRankState(Self parSelf, int parOldRank, int parNewRank, int parOldStarCount,
                                           int parNewStarCount, QString parReason);
    static engine::Routine IncreaseStarCount(Self parSelf, int parOldStarCount, int parNewStarCount, QString parReason);
    static engine::Routine DecreaseStarCount(Self parSelf, int parOldStarCount, int parNewStarCount);
    static engine::Routine RankUp(Self parSelf, int parNewRank, bool parIsGod, bool parShowRankUpText);
    static engine::Routine RankDown(Self parSelf, int parNewRank, bool parIsGod);
    static engine::Routine LeagueUp(Self parSelf, int parNewRank);

    void RestartRankText();
    void SetRankText(int parRank, bool parIsGod);
    AnimatedToggleLayout* Star(int parIndex) const;

    QPointer<QQuickItem> currentMedal;
    int currentVisibleStars = -1;
    QList<QPointer<AnimatedToggleLayout>> starLayouts;
};

} // namespace Kestrom
