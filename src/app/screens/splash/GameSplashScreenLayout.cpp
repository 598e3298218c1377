/*
 * Drives the versus splash through its stages. ShowBack resets it to the bare back panel and
 * loading sign, ShowDefaultFront or ShowPuzzleFront puts a front on it, and Open plays the opening
 * and hides it by timer. Along the way it holds the chat key lock, from the first ShowBack to the
 * next Open.
 */
#include "app/screens/splash/GameSplashScreenLayout.h"

#include "app/screens/GameStateManager.h"
#include "data/localisation/Localise.h"
#include "data/records/Account.h"
#include "engine/text/Label.h"
#include "home/hints/LoadingHintManager.h"
#include "modes/chat/ChatLayout.h"
#include "modes/ranked/MedalLayout.h"
#include "ui/GuiManager.h"
#include "ui/widgets/AccountLayout.h"

namespace Kestrom {

GameSplashScreenLayout& GameSplashScreenLayout::Get() {
    return engine::Require(GuiManager::Get().GetGameSplashScreenGui(), "versus splash");
}

void GameSplashScreenLayout::ShowBack() {
    // Off and on again, so that a splash still on its way out starts afresh instead of being
    // hidden by the earlier timer.
    SetActive(false);
    SetActive(true);
    engine::SetActive(backPanelAnimator->Item(), true);
    engine::SetActive(loadingTransform, true);
    engine::SetActive(frontPanelAnimator->Item(), false);
    engine::SetActive(puzzleAnimator->Item(), false);
    HideMedals();
    // Nobody is known while the match is searched for: each badge shows once the match names its player.
    engine::SetActive(playerAccountLayout, false);
    engine::SetActive(opponentAccountLayout, false);
    if (ChatLayout* locChat = GuiManager::Get().GetChatGui())
        locChat->HideChatWindow();
    // Held once, however often the splash is shown again, so that one opening gives it back.
    if (!std::exchange(holdsChatKeys, true))
        GuiManager::Get().TakeChatKeyReactionsLock();
}

void GameSplashScreenLayout::ShowLoadingHint(int parQuestId) {
    engine::SetActive(loadingHint, true);
    if (!loadingHint)
        return;
    const LoadingHintManager& locHints = LoadingHintManager::Get();
    // A negative id, or a quest without a hint of its own, gets a random hint.
    std::optional<QString> locHint = parQuestId >= 0 ? locHints.GetQuestLoadingHint(parQuestId) : std::nullopt;
    loadingHint->SetText(locHint ? *locHint : locHints.GetRandomLoadingHint());
}

void GameSplashScreenLayout::UpdateMedals(Account* parPlayerAccount, Account* parOpponentAccount) {
    GameStateManager::Get().UpdateMedals(parPlayerAccount, playerMedalDock, playerMedalLayout, parOpponentAccount,
                                         opponentMedalDock, opponentMedalLayout);
}

// Hides the medals, so UpdateMedals has to come after it. The other front is not hidden here;
// ShowBack clears both.
void GameSplashScreenLayout::ShowFront(engine::Animator& parFront) {
    engine::SetActive(loadingTransform, false);
    HideMedals();
    engine::SetActive(parFront.Item(), true);
}

void GameSplashScreenLayout::HideMedals() {
    engine::SetActive(playerMedalDock, false);
    engine::SetActive(opponentMedalDock, false);
}

void GameSplashScreenLayout::Open(bool parDoesWait) {
    // Given back before the check below, so that a splash already hidden does not keep the lock. A
    // second Open finds false and releases nothing.
    if (std::exchange(holdsChatKeys, false))
        GuiManager::Get().ReleaseChatKeyReactionsLock();
    if (!IsActiveAndEnabled())
        return;
    backPanelAnimator->SetTrigger("Open");
    StartTimer(parDoesWait ? *displayTime : 0, [this] { SetActive(false); });
}

} // namespace Kestrom
