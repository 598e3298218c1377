#pragma once

#include <QString>

namespace Kestrom {

/// One league of the ranked ladder. Ranks count down: the first league is the top one.
struct RankInfo {
    QString rankName;
    int starsBeforeNextRank = 0;
    /// The worst rank of the league.
    int maxRank = 0;
    int leagueIndex = 0;
};

} // namespace Kestrom
