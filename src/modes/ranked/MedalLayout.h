#pragma once

#include "engine/scene/Node.h"

namespace Kestrom {

class Account;
struct RankInfo;

/// An account's rank: its league's medal, its number and its row of stars.
class MedalLayout : public engine::Node {
    Q_OBJECT
    QML_ELEMENT

    /// One picture for each league, the top one first.
    FIELD(QStringList, medalSprites);
    FIELD(QString, casualMedalSprites);
    SHOWN(QString, medalSprite);
    SHOWN(QString, rankText);
    SHOWN(int, starCount);
    SHOWN(int, maxStarCount);
    SHOWN(QString, reasonText);

public:
    /// A rank that no league holds shows the casual medal.
    void SetData(const Account* parAccount);
    void SetCasualMedal();
    /// Both do nothing while the casual medal is shown; the stars of the top league are hidden by `SetRank`.
    void SetStars(int parStarCount, int parMaxStarCount, bool parDoesAnimate, const QString& parReason);
    void SetRank(int parRank, const RankInfo& parRankInfo);

    bool isCasualMedalDisplayed = false;
};

} // namespace Kestrom
