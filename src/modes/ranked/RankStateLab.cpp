/*
 * Expands the chosen scenario into a list of rank changes and plays them in order on a newly made
 * display. OnEnable replaces the previous display and starts Play; OnDisable stops it and hides
 * the display, which stays until the next enable. Play awaits each change before it asks for the
 * next.
 */
#include "modes/ranked/RankStateLab.h"

#include "modes/ranked/RankStateController.h"

namespace Kestrom {
namespace {

struct Change {
    int oldRank, newRank, oldStars, newStars;
    const char* reason;
};

/// A league up climbs the last rank of a league: a star, the rank's last star, then two stars in the new league.
QList<Change> LeagueUp(int parRank, int parStars) {
    // A lower rank number is a higher rank. LeagueUp(21, 1) gives 21 with 0 to 1 stars, 21 to 20,
    // then 20 with 0 to 1 and 1 to 2.
    return {{parRank, parRank, parStars - 1, parStars, "RANK_STAR_VICTORY"},
            {parRank, parRank - 1, parStars, 0, "RANK_STAR_WIN_STREAK"},
            {parRank - 1, parRank - 1, 0, 1, "RANK_STAR_FIRST_WIN_OF_THE_DAY"},
            {parRank - 1, parRank - 1, 1, 2, "RANK_STAR_HIGHER_LEAGUE_OPPONENT"}};
}

QList<Change> ChangesOf(RankStateLab::Scenario parScenario) {
    using enum RankStateLab::Scenario;
    switch (parScenario) {
    case RANK_DOWN:
        return {{8, 9, 1, 2, "RANK_STAR_DEFEAT"}};
    case RANK_UP:
        return {{22, 21, 1, 0, "RANK_STAR_VICTORY"}};
    case LEAGUE_UP_TO_SILVER:
        return LeagueUp(21, 1);
    case LEAGUE_UP_TO_GOLD:
        return LeagueUp(16, 2);
    case LEAGUE_UP_TO_PLATINE:
        return LeagueUp(11, 3);
    case LEAGUE_UP_TO_DIAMOND:
        return LeagueUp(6, 4);
    case LEAGUE_UP_TO_GOD:
        // In the top league only a win or a loss is played: the last two show nothing.
        return {{1, 1, 3, 4, "RANK_STAR_VICTORY"},
                {1, 0, 4, 0, "RANK_STAR_WIN_STREAK"},
                {0, 0, 0, 0, "RANK_STAR_FIRST_WIN_OF_THE_DAY"},
                {0, 0, 0, 0, "RANK_STAR_HIGHER_LEAGUE_OPPONENT"}};
    }
    return {};
}

} // namespace

void RankStateLab::OnEnable() {
    if (!rankStateTemplate) {
        engine::Log::Warning("No rank-state template is bound to the rank bench");
        return;
    }
    // Stopped before the old display is destroyed, since the running series may still be waiting
    // on it.
    StopAllRoutines();
    if (rankState)
        engine::Destroy(rankState);
    rankState = engine::Instantiate<RankStateController>(rankStateTemplate, this);
    playing = StartRoutine(Play(rankState, scenarioToPlay));
}

void RankStateLab::OnDisable() {
    StopAllRoutines();
    engine::SetActive(rankState, false);
}

// Static, with its arguments by value, so it reads nothing from the bench once started. The weak
// pointer ends the series if the display goes between two changes.
engine::Routine RankStateLab::Play(QPointer<RankStateController> parDisplay, Scenario parScenario) {
    for (const Change& locChange : ChangesOf(parScenario)) {
        if (!parDisplay)
            co_return;
        co_await parDisplay->HandleRankState(locChange.oldRank, locChange.newRank, locChange.oldStars,
                                             locChange.newStars, locChange.reason);
    }
}

} // namespace Kestrom
