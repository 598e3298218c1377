/*
 * Shows an account's league medal, rank number and stars, or the casual medal when its rank has no
 * league. SetData drives the rest: it clears the casual state, draws the stars and then writes the
 * rank. SetStars can also be called with animation, in which case it plays only the differences
 * from the stars on display. Star items are made on demand and kept for later rows.
 */
#include "modes/ranked/MedalLayout.h"

#include "app/screens/GameStateManager.h"
#include "data/localisation/Localise.h"
#include "data/records/Account.h"
#include "engine/scene/Objects.h"
#include "modes/ranked/RankInfo.h"
#include "ui/widgets/AnimatedToggleLayout.h"

namespace Kestrom {

void MedalLayout::SetData(const Account* parAccount) {
    const Account& locAccount = engine::Require(parAccount, "account");
    const RankInfo* locLeague = GameStateManager::Get().GetInfoFromRank(locAccount.GetRank());
    if (!locLeague)
        return SetCasualMedal();

    // Must come first, because SetStars and SetRank return at once while this flag is set.
    isCasualMedalDisplayed = false;
    SetStars(locAccount.GetStarCount(), locLeague->starsBeforeNextRank, false, {});
    // SetRank has to follow SetStars, which shows the star dock that SetRank hides for the top
    // league. Rank 0 is shown by its position within that league.
    SetRank(locAccount.GetRank() == 0 ? locAccount.GetGodRank() : locAccount.GetRank(), *locLeague);
}

void MedalLayout::SetCasualMedal() {
    isCasualMedalDisplayed = true;
    medalImage = casualMedalSprites;
    engine::SetActive(starDock, false);
    rankText = QString();
}

void MedalLayout::SetStars(int parStarCount, int parMaxStarCount, bool parDoesAnimate, const QString& parReason) {
    if (isCasualMedalDisplayed)
        return;
    engine::SetActive(starDock, true);
    // A plain redraw hides and empties the whole row first, so stars left from a longer row
    // disappear. An animated change skips this, since it compares each star's present state with
    // the new count.
    if (!parDoesAnimate) {
        for (AnimatedToggleLayout* locStar : std::as_const(starLayouts)) {
            if (!locStar)
                continue;
            engine::SetActive(locStar, false);
            locStar->ShowEmpty();
        }
    }
    // With 2 stars of 5, indexes 0 and 1 are filled and 2 to 4 are shown empty.
    for (int locIndex = 0; locIndex < std::min(parMaxStarCount, MOST_SHOWN_STARS); ++locIndex) {
        AnimatedToggleLayout* locStar = StarAt(locIndex);
        if (!locStar)
            return;
        engine::SetActive(locStar, true);
        const bool locIsFilled = locIndex < parStarCount;
        if (!parDoesAnimate) {
            locIsFilled ? locStar->ShowFilled() : locStar->ShowEmpty();
        } else if (locIsFilled && !locStar->IsOn()) {
            if (!parReason.isEmpty())
                reasonText = Localise(parReason);
            locStar->PlayFillingAnimation();
        } else if (!locIsFilled && locStar->IsOn()) {
            locStar->PlayEmptyingAnimation();
        }
    }
}

AnimatedToggleLayout* MedalLayout::StarAt(int parIndex) {
    // Adds stars until the index exists: with 3 stars made, index 3 adds one and index 1 adds
    // none.
    while (starLayouts.size() <= parIndex) {
        auto* locStar = engine::Instantiate<AnimatedToggleLayout>(&engine::Require(starTemplate, "star template"),
                                                                  &engine::Require(starDock, "star dock"));
        if (!locStar)
            return nullptr;
        locStar->setObjectName(QString("medalStar%1").arg(starLayouts.size()));
        starLayouts.append(locStar);
    }
    return starLayouts[parIndex];
}

void MedalLayout::SetRank(int parRank, const RankInfo& parRankInfo) {
    if (isCasualMedalDisplayed)
        return;
    const bool locIsTopLeague = parRankInfo.leagueIndex == 0;
    // Leagues beyond the last picture share it: with 3 pictures, league 5 uses index 2. With no
    // pictures the index is -1, and value() returns an empty string.
    medalImage = medalSprites.value(std::min<qsizetype>(parRankInfo.leagueIndex, medalSprites.size() - 1));
    rankText = (locIsTopLeague ? "#" : "") + QString::number(parRank);
    if (locIsTopLeague)
        engine::SetActive(starDock, false);
}

} // namespace Kestrom
