/*
 * Plays the change of rank after a match as a timed sequence of stars, medal and text.
 * HandleRankState first draws the old state, then picks one path: stars within a rank, a new
 * position in the top league, a promotion or a demotion. The steps are coroutines that wait for
 * each animation, and they test their handle to the controller after a wait before touching it
 * again. Ranks count down, so a smaller number is better, and rank 0 stands for the top league,
 * where a position replaces the stars.
 */
#include "modes/ranked/RankStateController.h"

#include "app/screens/GameStateManager.h"
#include "data/localisation/Localise.h"
#include "data/records/Account.h"
#include "data/store/DataManager.h"
#include "modes/ranked/RankInfo.h"
#include "ui/widgets/AnimatedToggleLayout.h"

namespace Kestrom {
namespace {

// These keys are compared with the reason passed to HandleRankState, and a reason is also the key
// of the text shown with a won star.
constexpr auto VICTORY = "RANK_STAR_VICTORY";
constexpr auto DEFEAT = "RANK_STAR_DEFEAT";

const RankInfo& LeagueOf(int parRank) {
    return engine::Require(GameStateManager::Get().GetInfoFromRank(parRank), QString("league of rank %1").arg(parRank));
}

Account& You() {
    return engine::Require(DataManager::Get().GetYouAccount(), "account");
}

void Show(engine::Animator* parAnimator, bool parIsShown) {
    if (parAnimator)
        engine::SetActive(parAnimator->Item(), parIsShown);
}

} // namespace

void RankStateController::OnCreate() {
    engine::SetActive(reasonText, false);
    Show(rankUpAnimator, false);
    Show(rankDownAnimator, false);
    engine::SetActive(starsDock, true);
}

engine::Routine RankStateController::HandleRankState(int parOldRank, int parNewRank, int parOldStarCount,
                                                     int parNewStarCount, QString parReason) {
    // The work is done on a Self handle instead of a bare this, because the controller may be gone
    // when a wait ends.
    return HandleRankState(Self(this), parOldRank, parNewRank, parOldStarCount, parNewStarCount, parReason);
}

engine::Routine RankStateController::HandleRankState(Self parSelf, int parOldRank, int parNewRank, int parOldStarCount,
                                                     int parNewStarCount, QString parReason) {
    // In the top league only a win or a loss moves the position.
    if (parOldRank == 0 && parNewRank == 0 && parReason != VICTORY && parReason != DEFEAT)
        co_return;
    // A copy, not a reference, so the row's values stay usable across the waits below.
    const RankInfo locOldRow = LeagueOf(parOldRank);
    parSelf->Initialise(parOldRank, parOldStarCount);
    co_await engine::Seconds{parSelf->initialWaitDuration};
    if (!parSelf)
        co_return;

    // Only this branch uses parNewStarCount. When the rank changes, the row is filled or emptied
    // completely and the new one drawn from scratch.
    if (parNewRank == parOldRank) {
        if (parNewRank <= 0) {
            Account& locAccount = You();
            const int locOldPosition = locAccount.GetPreviousGodRank();
            const int locNewPosition = locAccount.GetGodRank();
            // A larger position is worse: from 40 to 55 plays the fall, from 55 to 40 the rise. An
            // unchanged position takes the rise too, but without its "rank up" text.
            if (locOldPosition < locNewPosition)
                co_await RankDown(parSelf, locNewPosition, true);
            else
                co_await RankUp(parSelf, locNewPosition, true, locNewPosition != locOldPosition);
            // Cleared only after the animation has used it. The account is fetched again because
            // it may have changed or gone during the waits.
            if (Account* locNow = DataManager::Get().GetYouAccount())
                locNow->ClearPreviousGodRank();
        } else if (parNewStarCount > parOldStarCount) {
            co_await IncreaseStarCount(parSelf, parOldStarCount, parNewStarCount, parReason);
        } else if (parNewStarCount < parOldStarCount) {
            co_await DecreaseStarCount(parSelf, parOldStarCount, parNewStarCount);
        }
        co_return;
    }

    const RankInfo locNewRow = LeagueOf(parNewRank);
    if (parNewRank < parOldRank) {
        // Fills what the old row still lacks: from 3 stars of 5, indexes 3 and 4 light up before
        // the new rank appears.
        co_await IncreaseStarCount(parSelf, parOldStarCount, locOldRow.starsBeforeNextRank, parReason);
        if (!parSelf)
            co_return;
        co_await engine::Seconds{parSelf->lastStarUpAdditionalDuration};
        if (!parSelf)
            co_return;
        if (parNewRank <= 0) {
            engine::SetActive(parSelf->starsDock, false);
        } else {
            // InitialiseStars keeps a row that already counts enough stars, and the filling above
            // has just raised that count. With -1 even a start at 0 stars passes its test and the
            // new, empty row is built.
            parSelf->currentVisibleStars = -1;
            parSelf->InitialiseStars(0, locNewRow.starsBeforeNextRank);
        }
        // A step within the league changes only the number; crossing into another league also
        // transforms the medal.
        if (locOldRow.leagueIndex == locNewRow.leagueIndex)
            co_await RankUp(parSelf, parNewRank, false, true);
        else
            co_await LeagueUp(parSelf, parNewRank);
        co_return;
    }

    co_await DecreaseStarCount(parSelf, parOldStarCount, 0);
    if (!parSelf)
        co_return;
    co_await engine::Seconds{parSelf->lastStarDownAdditionalDuration};
    if (!parSelf)
        co_return;
    // A lower rank is entered from its top, so the new row is drawn with all its stars filled.
    parSelf->InitialiseStars(locNewRow.starsBeforeNextRank, locNewRow.starsBeforeNextRank);
    // A fall into another league ends here: the row is already redrawn, but the rank text and the
    // medal stay as they were.
    if (locOldRow.leagueIndex != locNewRow.leagueIndex) {
        engine::Log::Warning("League downs are forbidden!");
        co_return;
    }
    co_await RankDown(parSelf, parNewRank, false);
}

void RankStateController::Initialise(int parRank, int parInitialStarCount) {
    const RankInfo& locRow = LeagueOf(parRank);
    // The medal is made once; a later call keeps the one already there.
    if (!currentMedal && medalDock) {
        // A league below those the scene has medals for takes the last medal, told which league it stands for.
        const qsizetype locLast = leagueChangeMedalTemplates.size() - 1;
        // With 3 templates, league 4 takes index 2 and is then told that it is league 4.
        QQmlComponent* locTemplate = leagueChangeMedalTemplates.value(
            std::clamp<qsizetype>(locRow.leagueIndex, 0, std::max<qsizetype>(locLast, 0)));
        currentMedal = engine::InstantiateItem(&engine::Require(locTemplate, "medal of that league"), medalDock.data());
        // The property is set only if the medal's item declares it.
        if (locRow.leagueIndex > locLast && currentMedal->property("league").isValid())
            currentMedal->setProperty("league", locRow.leagueIndex);
    }
    if (locRow.leagueIndex <= 0) {
        engine::SetActive(starsDock, false);
        // The text starts from the previous position, so that the animation can replace it with
        // the new one.
        if (rankText)
            rankText->SetText("#" + QString::number(You().previousConstructedGodRank));
    } else {
        InitialiseStars(parInitialStarCount, locRow.starsBeforeNextRank);
        if (rankText)
            rankText->SetText(QString::number(parRank));
    }
    // Holds the text animation still until RestartRankText or LeagueUp sets the speed back to 1.
    if (rankTextAnimator)
        rankTextAnimator->speed = 0;
    engine::SetActive(rankText, true);
}

void RankStateController::InitialiseStars(int parInitialStarCount, int parStarMaxCount) {
    // A row that already counts at least this many stars is kept. A caller that needs a rebuild
    // must lower currentVisibleStars first.
    if (currentVisibleStars >= parInitialStarCount)
        return;
    if (parStarMaxCount > MOST_SHOWN_STARS) {
        engine::Log::Warning(QString("A league of %1 stars shows %2").arg(parStarMaxCount).arg(MOST_SHOWN_STARS));
        parStarMaxCount = MOST_SHOWN_STARS;
    }
    for (AnimatedToggleLayout* locStar : std::as_const(starLayouts))
        if (locStar)
            engine::Destroy(locStar);
    starLayouts.clear();
    for (int locIndex = 0; locIndex < parStarMaxCount; ++locIndex) {
        // Centres the row on 0. Five stars with a padding of 40 stand at -80, -40, 0, 40 and 80.
        const double locX = (1 - parStarMaxCount) * starsPadding * 0.5 + locIndex * starsPadding;
        // The first parInitialStarCount stars are filled and the rest are empty.
        AddStar(QVector3D(float(locX), 0, 0), locIndex >= parInitialStarCount);
    }
    currentVisibleStars = parInitialStarCount;
}

void RankStateController::AddStar(QVector3D parPosition, bool parIsEmpty) {
    auto* locStar = engine::Instantiate<AnimatedToggleLayout>(&engine::Require(starTemplate, "star template"),
                                                              &engine::Require(starsDock, "star dock"));
    if (!locStar)
        return;
    starLayouts.append(locStar);
    parIsEmpty ? locStar->ShowEmpty() : locStar->ShowFilled();
    // The dock's centre is the row's origin.
    locStar->setX(starsDock->width() / 2 + parPosition.x() - locStar->width() / 2);
    // Y is subtracted because the position counts upwards while Qt Quick counts down from the top.
    // Half the star's height is taken off since an item is placed by its top left corner.
    locStar->setY(starsDock->height() / 2 - parPosition.y() - locStar->height() / 2);
    locStar->setRotation(0);
    locStar->setScale(1);
    engine::SetActive(locStar, true);
}

AnimatedToggleLayout* RankStateController::Star(int parIndex) const {
    // A count beyond the row's stars has no star to fill.
    return parIndex >= 0 && parIndex < starLayouts.size() ? starLayouts[parIndex].data() : nullptr;
}

engine::Routine RankStateController::IncreaseStarCount(Self parSelf, int parOldStarCount, int parNewStarCount,
                                                       QString parReason) {
    if (engine::Label* locReason = parSelf->reasonText) {
        if (!parReason.isEmpty()) {
            locReason->SetText(Localise(parReason));
            // Switched off and on again, so that a label already in view is activated anew for
            // this reason.
            engine::SetActive(locReason, false);
            engine::SetActive(locReason, true);
        } else {
            engine::SetActive(locReason, false);
        }
    }
    // Each star takes its time; counts beyond the row's ends fill nothing and wait for nothing.
    const int locRowSize = int(parSelf->starLayouts.size());
    // From 3 to 5 stars, indexes 3 and 4 are filled in turn, with one wait after each.
    for (int locIndex = std::max(parOldStarCount, 0); locIndex < std::min(parNewStarCount, locRowSize); ++locIndex) {
        // Counted even if the star item is missing, so the number keeps step with the loop.
        ++parSelf->currentVisibleStars;
        if (AnimatedToggleLayout* locStar = parSelf->Star(locIndex))
            locStar->PlayFillingAnimation();
        co_await engine::Seconds{parSelf->starUpDuration};
        if (!parSelf)
            co_return;
    }
}

engine::Routine RankStateController::DecreaseStarCount(Self parSelf, int parOldStarCount, int parNewStarCount) {
    const int locRowSize = int(parSelf->starLayouts.size());
    // Runs backwards so that the row empties from its end: from 4 stars to 2, index 3 goes first
    // and then index 2.
    for (int locIndex = std::min(parOldStarCount, locRowSize) - 1; locIndex >= std::max(parNewStarCount, 0);
         --locIndex) {
        if (AnimatedToggleLayout* locStar = parSelf->Star(locIndex))
            locStar->PlayEmptyingAnimation();
        co_await engine::Seconds{parSelf->starDownDuration};
        if (!parSelf)
            co_return;
    }
}

void RankStateController::RestartRankText() {
    if (!rankTextAnimator)
        return;
    // Undoes the 0 set by Initialise; the off and on that follows activates the item afresh.
    rankTextAnimator->speed = 1;
    engine::SetActive(rankTextAnimator->Item(), false);
    engine::SetActive(rankTextAnimator->Item(), true);
}

// A position in the top league is marked with "#", an ordinary rank is a bare number.
void RankStateController::SetRankText(int parRank, bool parIsGod) {
    if (rankText)
        rankText->SetText((parIsGod ? "#" : "") + QString::number(parRank));
}

engine::Routine RankStateController::RankUp(Self parSelf, int parNewRank, bool parIsGod, bool parShowRankUpText) {
    parSelf->RestartRankText();
    // The number is replaced part of the way through the text animation, not at its start.
    co_await engine::Seconds{parSelf->rankTextChangeWaitDuration};
    if (!parSelf)
        co_return;
    parSelf->SetRankText(parNewRank, parIsGod);
    // False for an unchanged position, which replays the number but announces nothing.
    if (parShowRankUpText) {
        Show(parSelf->rankDownAnimator, false);
        if (parSelf->rankUpText)
            parSelf->rankUpText->SetText(Localise("RANK_UP"));
        Show(parSelf->rankUpAnimator, true);
    }
    // The last wait keeps the routine unfinished until the display has had its time, so whoever
    // awaits it does not go on too early.
    co_await engine::Seconds{parSelf->rankUpEndDuration};
}

engine::Routine RankStateController::RankDown(Self parSelf, int parNewRank, bool parIsGod) {
    parSelf->RestartRankText();
    co_await engine::Seconds{parSelf->rankTextChangeWaitDuration};
    if (!parSelf)
        co_return;
    parSelf->SetRankText(parNewRank, parIsGod);
    // One of the two animators is shown and the other hidden, so a rise and a fall are not
    // announced together.
    Show(parSelf->rankDownAnimator, true);
    Show(parSelf->rankUpAnimator, false);
    co_await engine::Seconds{parSelf->rankDownEndDuration};
}

engine::Routine RankStateController::LeagueUp(Self parSelf, int parNewRank) {
    // Unlike RestartRankText, this fades the old number out by a trigger, and the item stays
    // active throughout.
    if (engine::Animator* locText = parSelf->rankTextAnimator) {
        locText->speed = 1;
        locText->SetTrigger("FadeOut");
    }
    if (parSelf->currentMedal)
        if (auto* locMedal = parSelf->currentMedal->findChild<engine::Animator*>())
            locMedal->SetTrigger("Evolution");
    co_await engine::Seconds{parSelf->leagueUpDuration};
    if (!parSelf)
        co_return;
    // Rank 0 is never written as a number: the account's position in the top league is shown
    // instead, such as "#37".
    if (parNewRank != 0)
        parSelf->SetRankText(parNewRank, false);
    else
        parSelf->SetRankText(You().GetGodRank(), true);
    // Triggered after the text is replaced, so the new number is the one that fades in.
    if (parSelf->rankTextAnimator)
        parSelf->rankTextAnimator->SetTrigger("FadeIn");
    if (parSelf->rankUpText)
        parSelf->rankUpText->SetText(Localise("LEAGUE_UP"));
    Show(parSelf->rankUpAnimator, true);
    co_await engine::Seconds{parSelf->leagueUpEndDuration};
}

} // namespace Kestrom
