#include "economy/level_up/LevelXpState.h"

#include "economy/level_up/LevelUpReward.h"
#include "engine/log/Log.h"
#include "engine/tween/Steps.h"
#include "link/actions/MessageTable.h"
#include "match/IngameSceneLayout.h"
#include "match/QuorinGame.h"
#include "match_view/hud/EndGameLayout.h"
#include "ui/widgets/AccountLayout.h"

#include <cmath>

namespace Kestrom {
namespace {

/// The scheduler waits for the whole animation. Longer steps, or more levels at once, come from a damaged line: they
/// would hold the end of the match for good.
constexpr double LONGEST_STEP_SECONDS = 5;
constexpr int MOST_LEVELS_SHOWN = 10;

double Bounded(double parSeconds, const char* parName) {
    if (!(parSeconds >= 0))
        return 0;
    if (parSeconds > LONGEST_STEP_SECONDS) {
        engine::Log::Warning(
            QString("A %1 of %2 s is cut to %3 s").arg(parName).arg(parSeconds).arg(LONGEST_STEP_SECONDS));
        return LONGEST_STEP_SECONDS;
    }
    return parSeconds;
}

/// How full a bar is, from 0 to 1; empty without a step.
double Fraction(int parExperience, int parStep) {
    return parStep > 0 ? std::clamp(double(parExperience) / parStep, 0.0, 1.0) : 0;
}

QList<AccountLayout*> Emblems(QuorinGame& parGame) {
    QList<AccountLayout*> locEmblems;
    if (const EndGameLayout* locPanel = parGame.GetEndGameLayout())
        for (AccountLayout* locEmblem : {locPanel->playerWinEmblem.data(), locPanel->playerLoseEmblem.data()})
            if (locEmblem)
                locEmblems.append(locEmblem);
    return locEmblems;
}

void SetBars(QuorinGame& parGame, double parFill) {
    for (AccountLayout* locEmblem : Emblems(parGame))
        if (locEmblem->xpBar)
            locEmblem->xpBar->setProperty("value", parFill);
}

void TweenBars(QuorinGame& parGame, double parFill, double parSeconds) {
    for (AccountLayout* locEmblem : Emblems(parGame))
        if (locEmblem->xpBar)
            engine::tween::To(locEmblem->xpBar, "value", parFill, parSeconds);
}

void SetLevels(QuorinGame& parGame, int parLevel) {
    for (AccountLayout* locEmblem : Emblems(parGame))
        if (locEmblem->level)
            locEmblem->level->SetText(QString::number(parLevel));
}

double WinFill(QuorinGame& parGame) {
    const EndGameLayout* locPanel = parGame.GetEndGameLayout();
    if (!locPanel || !locPanel->playerWinEmblem || !locPanel->playerWinEmblem->xpBar)
        return 0;
    return locPanel->playerWinEmblem->xpBar->property("value").toDouble();
}

} // namespace

void RegisterLevelMessages(MessageTable& parTable) {
    parTable.Add<LevelXpState>("$levelXpState");
    parTable.Add<LevelUpReward>("$levelUpReward");
}

engine::Routine LevelXpState::Run() {
    QuorinGame* locGame = IngameSceneLayout::GetQuorinGame();
    const QList<AccountLayout*> locEmblems = locGame ? Emblems(*locGame) : QList<AccountLayout*>{};
    const bool locIsLocked = std::any_of(locEmblems.begin(), locEmblems.end(),
                                         [](const AccountLayout* parEmblem) { return parEmblem->IsOnSetLocked(); });
    if (locGame && !locIsLocked) {
        SetBars(*locGame, Fraction(oldLevelXp, oldNextLevelXp));
        SetLevels(*locGame, oldLevel);
        for (AccountLayout* locEmblem : locEmblems) {
            locEmblem->LockOnSet();
            locEmblem->SetLevelPanelActive(true);
        }
    }
    return DelayedSchedulableServerAction::Run();
}

bool LevelXpState::CanBeRun() const {
    const QuorinGame* locGame = IngameSceneLayout::GetQuorinGame();
    return !locGame || locGame->hasGameEnded;
}

engine::Routine LevelXpState::ConcreteRun() {
    if (newNextLevelXp == 0)
        newNextLevelXp = newLevelXp;
    fillDuration = Bounded(fillDuration, "bar fill");
    levelUpAnimationDuration = Bounded(levelUpAnimationDuration, "level-up flourish");
    int locFrom = oldLevel;
    if (qint64(newLevel) - locFrom > MOST_LEVELS_SHOWN) {
        engine::Log::Warning(QString("Of %1 levels gained the last %2 are shown")
                                 .arg(qint64(newLevel) - locFrom)
                                 .arg(MOST_LEVELS_SHOWN));
        locFrom = newLevel - MOST_LEVELS_SHOWN;
    }
    co_await StartXpIncrease(locFrom, newLevel, float(Fraction(oldLevelXp, oldNextLevelXp)),
                             float(Fraction(newLevelXp, newNextLevelXp)));
    co_await Next(0);
}

engine::Routine LevelXpState::StartXpIncrease(int parInitialLevel, int parNewLevel, float parInitialLevelProgression,
                                              float parNextLevelProgression) {
    QPointer<QuorinGame> locGame = IngameSceneLayout::GetQuorinGame();
    if (!locGame)
        co_return;
    SetBars(*locGame, parInitialLevelProgression);
    SetLevels(*locGame, parInitialLevel);
    // A level lower than the old one is not something the server sends; it would never be reached.
    for (int locLevel = parInitialLevel; locGame && locLevel < parNewLevel;) {
        const double locFill = fillDuration * (1 - WinFill(*locGame));
        TweenBars(*locGame, 1, locFill);
        co_await engine::Seconds{locFill};
        if (!locGame)
            co_return;
        engine::SetActive(locGame->levelUpObject, true);
        SetLevels(*locGame, ++locLevel);
        co_await engine::Seconds{levelUpAnimationDuration};
        if (!locGame)
            co_return;
        engine::SetActive(locGame->levelUpObject, false);
        SetBars(*locGame, 0);
    }
    // Not a number when the new level has neither experience nor a step: then the bars stay empty.
    if (locGame && parNextLevelProgression > 0) {
        const double locFill = fillDuration * parNextLevelProgression;
        TweenBars(*locGame, parNextLevelProgression, locFill);
        co_await engine::Seconds{locFill};
    }
}

} // namespace Kestrom
