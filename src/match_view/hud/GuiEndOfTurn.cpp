/*
 * Ends the turn on a click: it freezes the display's clocks, sends the skip ability's reply and
 * shows the opponent's turn.
 */
#include "match_view/hud/GuiEndOfTurn.h"

#include "match/IngameSceneLayout.h"
#include "match/QuorinGame.h"
#include "match_view/hud/IngameLayout.h"
#include "ui/kit/Clickable.h"

namespace Kestrom {

void GuiEndOfTurn::OnCreate() {
    engine::Subscribe(highlightButton.data(), &Clickable::onClick, this, &GuiEndOfTurn::OnClick);
}

void GuiEndOfTurn::OnClick() {
    QuorinGame* locGame = IngameSceneLayout::GetQuorinGame();
    // A click does nothing for a spectator, without an ability, or when the hinted answers refuse
    // this ability's gameId.
    if (!locGame || locGame->IsSpectator() || !ability || !locGame->CheckIsReplyAllowedByHintedAnswers(ability->gameId))
        return;
    IngameLayout& locHud = engine::Require(IngameSceneLayout::Get().GetIngameGui(), "heads-up display");
    locHud.StopTimebanks();
    locHud.PauseTimer();
    locHud.SetNoMoreMovesAnimationActive(false);
    ability->SendGameReplyCommand();
    locHud.ShowOpponentTurn();
}

} // namespace Kestrom
