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

/// More stars than a row has room for; a league is sent with a handful.
constexpr int MOST_SHOWN_STARS = 12;

} // namespace Kestrom
