/*
 * Carries out the messages around the opening hand. Mulligan announces the play order and starts
 * the timer, MulliganDiscard passes a card to the mulligan zone, MulliganEnd clears the mulligan
 * from view, and PickShore hands its parameter to the game. Each routine finishes with Next(0), so
 * whatever it awaits before that also delays the hand-over.
 */
#include "match/setup/MulliganLines.h"

#include "data/localisation/Localise.h"
#include "data/records/Account.h"
#include "data/store/DataManager.h"
#include "engine/text/Markup.h"
#include "engine/time/FrameLoop.h"
#include "link/net/GameNetworkManager.h"
#include "match/IngameSceneLayout.h"
#include "match/QuorinGame.h"
#include "match/entities/GameCard.h"
#include "match/entities/Player.h"
#include "match/zones/MulliganZone.h"
#include "match_view/board/IngameResourceManager.h"
#include "match_view/cards/IngameCardLayout.h"
#include "match_view/hud/EventTextLayout.h"
#include "match_view/hud/IngameLayout.h"
#include "ui/GuiManager.h"
#include "ui/dialogs/DialogManager.h"

namespace Kestrom {

using engine::Routine;

namespace {

// A watcher plays neither first nor second: it is told who opens.
QString PlayerOrderText(const QuorinGame& parGame, bool parDoesLocalSidePlayFirst) {
    if (!parGame.IsSpectator())
        return Localise(parDoesLocalSidePlayFirst ? "YOU_PLAY_FIRST" : "YOU_PLAY_SECOND");
    // The flag speaks of the local side, so for a spectator it selects me or him. If that player
    // or the account is missing the text is empty. The user name is escaped so that characters in
    // it are not read as markup.
    const Player* locFirst = parDoesLocalSidePlayFirst ? parGame.me.data() : parGame.him.data();
    const Account* locAccount = locFirst ? locFirst->account.data() : nullptr;
    return locAccount ? Localise("PLAYER_PLAYS_FIRST", engine::markup::Escape(locAccount->GetUserName())) : QString();
}

} // namespace

Routine Mulligan::ConcreteRun() {
    const int locTime = Parameter<int>(1);
    // Any value other than "1" means that the local side plays second.
    const bool locDoesPlayFirst = parameters.value(2) == "1";
    QuorinGame& locGame = RequireGame();
    // The zone is gone once the match has been torn down.
    const MulliganZone& locZone = engine::Require(locGame.playerMulliganZone, "mulligan zone");
    locGame.playerOrderEventText->SetText(PlayerOrderText(locGame, locDoesPlayFirst));
    // A quick player may have confirmed while the cards were still being dealt.
    if (!locZone.HasMulliganBeenConfirmed())
        locGame.playerOrderEventText->Display();
    // Only locTime is carried across this pause. The scene and its display are looked up
    // afterwards, so nothing found before the wait is relied on later.
    co_await engine::Seconds{1};

    const IngameSceneLayout& locScene = IngameSceneLayout::Get();
    IngameLayout& locHud = engine::Require(locScene.GetIngameGui(), "heads-up display");
    locHud.DisableEmoteMenu();
    // The callback captures nothing and looks the scene up when it fires, so it holds no reference
    // to this routine's locals.
    locHud.StartTimer(
        locTime, [] { IngameSceneLayout::Get().GetGameNetworkManager()->SendCommand("mulliganTimerSet"); }, false);
    locScene.GetIngameResourceManager()->PlayMulliganClip();
    co_await Next(0);
}

Routine MulliganDiscard::ConcreteRun() {
    IngameCardLayout& locLayout = engine::Require(RequireGame().RequireEntity<GameCard>(cardId).Layout(), "card face");
    engine::Require(RequireGame().playerMulliganZone, "mulligan zone").OnCardClick(locLayout.GetCardLayout());
    co_await Next(0);
}

Routine MulliganEnd::ConcreteRun() {
    constexpr double LONGEST_HINT_TIME = 12;
    QuorinGame& locGame = RequireGame();
    engine::SetActive(locGame.playerMulliganZone, false);
    engine::SetActive(locGame.opponentMulliganZone, false);
    engine::SetActive(locGame.playerOrderEventText, false);
    locGame.HideOpponentStillMulligan();
    IngameSceneLayout::Get().GetIngameResourceManager()->PlayMulliganToIngameTransition();

    // The hint appears only for an account with the tutorial active; for others the routine goes
    // straight on to Next(0).
    if (const Account* locAccount = DataManager::Get().GetYouAccount();
        locAccount && locAccount->IsPandoraTutorialActive()) {
        DialogManager& locDialogs = *GuiManager::Get().GetDialogManager();
        locDialogs.ShowGeneralHintPrompt("PANDORA_HINT_001");
        // Bounds the wait, so a hint left open cannot hold up the match for good: shown at time
        // 30, it is dismissed at the first frame from 42 on. Closing it earlier ends the loop at
        // once.
        const double locEnd = engine::FrameLoop::Get().Now() + LONGEST_HINT_TIME;
        while (locDialogs.isPromptShowed && engine::FrameLoop::Get().Now() < locEnd)
            co_await engine::NextFrame{};
        locDialogs.DismissGeneralPrompt();
    }
    co_await Next(0);
}

Routine PickShore::ConcreteRun() {
    RequireGame().PickShore(Parameter(1));
    co_await Next(0);
}

} // namespace Kestrom
