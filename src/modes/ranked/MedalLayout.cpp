#include "modes/ranked/MedalLayout.h"

#include "core/screens/GameStateManager.h"
#include "data/localisation/Localise.h"
#include "data/records/Account.h"

namespace Kestrom {

void MedalLayout::SetData(const Account* parAccount) {
    const Account& locAccount = engine::Require(parAccount, "account");
    const RankInfo* locLeague = GameStateManager::Get().GetInfoFromRank(locAccount.constructedRank);
    if (!locLeague)
        return SetCasualMedal();

    isCasualMedalDisplayed = false;
    SetStars(locAccount.constructedStars, locLeague->starsBeforeNextRank, false, {});
    SetRank(locAccount.constructedRank == 0 ? locAccount.constructedGodRank : locAccount.constructedRank, *locLeague);
}

void MedalLayout::SetCasualMedal() {
    isCasualMedalDisplayed = true;
    medalSprite = casualMedalSprites;
    rankText = QString();
    maxStarCount = 0;
}

void MedalLayout::SetStars(int parStarCount, int parMaxStarCount, bool parDoesAnimate, const QString& parReason) {
    if (isCasualMedalDisplayed)
        return;
    if (parDoesAnimate && !parReason.isEmpty() && parStarCount > starCount)
        reasonText = Localise(parReason);
    starCount = parStarCount;
    maxStarCount = std::max(0, parMaxStarCount);
}

void MedalLayout::SetRank(int parRank, const RankInfo& parRankInfo) {
    if (isCasualMedalDisplayed)
        return;
    const bool locIsTopLeague = parRankInfo.leagueIndex == 0;
    medalSprite = medalSprites.value(std::min<qsizetype>(parRankInfo.leagueIndex, medalSprites.size() - 1));
    rankText = (locIsTopLeague ? "#" : "") + QString::number(parRank);
    if (locIsTopLeague)
        maxStarCount = 0;
}

} // namespace Kestrom
