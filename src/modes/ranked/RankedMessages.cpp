#include "modes/ranked/RankedMessages.h"

#include "app/screens/GameStateManager.h"
#include "link/actions/MessageTable.h"
#include "match/IngameSceneLayout.h"
#include "match/QuorinGame.h"
#include "modes/ranked/RankStateController.h"

#include <QScopeGuard>

namespace Kestrom {
namespace {

RankedMode ModeOf(const QString& parName) {
    return parName.isEmpty() ? RankedMode::NONE : engine::Parse<RankedMode>(parName);
}

} // namespace

void RegisterRankedMessages(MessageTable& parTable) {
    parTable.Add<SetRankValues>("$setRankValues");
    parTable.Add<SetRankedMode>("$setRankedMode");
    parTable.Add<RankState>("$rankState");
}

engine::Routine SetRankValues::ConcreteRun() {
    GameStateManager::Get().AddRankInfo({name, stars, maxRank});
    co_return;
}

engine::Routine SetRankedMode::ConcreteRun() {
    // Both are read before either is stored, so a bad or missing one changes nothing.
    for (const QString locPart : {"me:", "him:"})
        if (std::ranges::none_of(parameters,
                                 [&](const QString& parParameter) { return parParameter.startsWith(locPart); }))
            throw engine::Failure("$setRankedMode lacks " + locPart);
    const RankedMode locMine = ModeOf(me);
    const RankedMode locHis = ModeOf(him);
    GameStateManager::Get().SetMyRankedMode(locMine);
    GameStateManager::Get().SetHisRankedMode(locHis);
    co_return;
}

bool RankState::CanBeRun() const {
    const QuorinGame* locGame = IngameSceneLayout::GetQuorinGame();
    return !locGame || locGame->hasGameEnded;
}

engine::Routine RankState::ConcreteRun() {
    // Without a match the change shows nowhere: the medals read the account's new rank when they are next shown.
    if (QuorinGame* locGame = IngameSceneLayout::GetQuorinGame()) {
        const QPointer<RankStateController> locDisplay = locGame->GetRankStateController();
        engine::SetActive(locGame->winBanner, false);
        engine::SetActive(locGame->loseBanner, false);
        const QString locReason = reason;
        if (locDisplay) {
            // It covers the board while it plays, and gives way to the end panel afterwards, even when a rank
            // that no league holds ends it early.
            engine::SetActive(locDisplay, true);
            const auto locHide = qScopeGuard([&] { engine::SetActive(locDisplay, false); });
            co_await locDisplay->HandleRankState(oldRank, newRank, oldStarsCount, newStarsCount, locReason);
        }
    }
    co_await Next(0);
}

} // namespace Kestrom
