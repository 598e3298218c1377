#include "economy/level_up/LevelXpState.h"

#include "core/actions/MessageTable.h"
#include "economy/level_up/LevelUpReward.h"
#include "engine/tween/Steps.h"
#include "match/IngameSceneLayout.h"
#include "match/QuorinGame.h"
#include "match_view/hud/EndGameLayout.h"
#include "ui/widgets/AccountLayout.h"

#include <cmath>

namespace Kestrom {
namespace {

QList<AccountLayout*> Emblems(const QuorinGame& parGame) {
    QList<AccountLayout*> locEmblems;
    if (const EndGameLayout* locPanel = parGame.endGameLayout)
        for (AccountLayout* locEmblem : {locPanel->playerWinEmblem.data(), locPanel->playerLoseEmblem.data()})
            if (locEmblem)
                locEmblems.append(locEmblem);
    return locEmblems;
}

void SetBars(const QuorinGame& parGame, double parFill) {
    for (AccountLayout* locEmblem : Emblems(parGame))
        if (locEmblem->xpBar)
            locEmblem->xpBar->setProperty("value", parFill);
}

void TweenBars(const QuorinGame& parGame, double parFill, double parSeconds) {
    for (AccountLayout* locEmblem : Emblems(parGame))
        if (locEmblem->xpBar)
            engine::tween::To(locEmblem->xpBar, "value", parFill, parSeconds);
}

void SetLevels(const QuorinGame& parGame, int parLevel) {
    for (AccountLayout* locEmblem : Emblems(parGame))
        if (locEmblem->level)
            locEmblem->level->SetText(QString::number(parLevel));
}

double WinFill(const QuorinGame& parGame) {
    const EndGameLayout* locPanel = parGame.endGameLayout;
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
        SetBars(*locGame, double(oldLevelXp) / oldNextLevelXp);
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
    co_await StartXpIncrease(oldLevel, newLevel, float(oldLevelXp) / float(oldNextLevelXp),
                             float(newLevelXp) / float(newNextLevelXp));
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
        engine::SetActive(locGame->levelUpFlourish, true);
        SetLevels(*locGame, ++locLevel);
        co_await engine::Seconds{levelUpAnimationDuration};
        if (!locGame)
            co_return;
        engine::SetActive(locGame->levelUpFlourish, false);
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
