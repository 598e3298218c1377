#pragma once

#include "engine/scene/Node.h"

#include <QQmlComponent>

Q_MOC_INCLUDE("ui/widgets/AnimatedToggleLayout.h")

namespace Kestrom {

class Account;
class AnimatedToggleLayout;
struct RankInfo;

/// An account's rank: its league's medal, its number and its row of stars.
class MedalLayout : public engine::Node {
    Q_OBJECT
    QML_ELEMENT

    /// One picture for each league, the top one first.
    FIELD(QStringList, medalSprites);
    FIELD(QString, casualMedalSprites);
    SHOWN(QString, medalImage);
    /// One star, empty or filled, each change with its own animation.
    LINK(QQmlComponent, starTemplate);
    LINK(QQuickItem, starDock);
    SHOWN(QString, rankText);
    /// Why the last animated star was won.
    SHOWN(QString, reasonText);

public:
    /// A rank that no league holds shows the casual medal.
    void SetData(const Account* parAccount);
    void SetCasualMedal();
    /// Both do nothing while the casual medal is shown; the stars of the top league are hidden by `SetRank`.
    void SetStars(int parStarCount, int parMaxStarCount, bool parDoesAnimate, const QString& parReason);
    void SetRank(int parRank, const RankInfo& parRankInfo);

    /// Every star made so far, shown or not; they are kept and reused.
    const QList<QPointer<AnimatedToggleLayout>>& GetStarLayouts() const { return starLayouts; }

    bool isCasualMedalDisplayed = false;

private:
    AnimatedToggleLayout* StarAt(int parIndex);

    QList<QPointer<AnimatedToggleLayout>> starLayouts;
};

} // namespace Kestrom
