#include "modes/ranked/MedalLayout.h"

#include "core/screens/GameStateManager.h"
#include "data/records/Account.h"

namespace Kestrom {

void MedalLayout::SetData(const Account* parAccount) {
    const Account& locAccount = engine::Require(parAccount, "account");
    const RankInfo* locLeague = GameStateManager::Get().GetInfoFromRank(locAccount.constructedRank);
    if (!locLeague)
        return SetCasualMedal();

    const bool locIsTopLeague = locLeague->leagueIndex == 0;
    const int locRank = locAccount.constructedRank == 0 ? locAccount.constructedGodRank : locAccount.constructedRank;
    medalSprite = medalSprites.value(std::min<qsizetype>(locLeague->leagueIndex, medalSprites.size() - 1));
    rankText = (locIsTopLeague ? "#" : "") + QString::number(locRank);
    starCount = locAccount.constructedStars;
    maxStarCount = locIsTopLeague ? 0 : std::max(0, locLeague->starsBeforeNextRank);
}

void MedalLayout::SetCasualMedal() {
    medalSprite = casualMedalSprites;
    rankText = QString();
    maxStarCount = 0;
}

} // namespace Kestrom
