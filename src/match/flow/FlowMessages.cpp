/*
 * Fills the message table with the classes that handle match, turn and state lines, each under the
 * name that the line carries. The handlers themselves live in the three included headers.
 */
#include "match/flow/FlowMessages.h"

#include "link/actions/MessageTable.h"
#include "match/flow/MatchLines.h"
#include "match/flow/TurnLines.h"
#include "match/state/StateLines.h"

namespace Kestrom {

void RegisterFlowMessages(MessageTable& parTable) {
    // The leading sign is part of the key, so "$startGame" and "~startGame" would be two different
    // names. StopGame is also built locally in MatchLines.cpp with "$stopGame" as its first part,
    // so a renamed key has to change there too.
    parTable.Add<StartGame>("$startGame");
    parTable.Add<GameOver>("#GameOver");
    parTable.Add<Victory>("$victory");
    parTable.Add<StopGame>("$stopGame");
    parTable.Add<CleanPuzzle>("#CleanPuzzle");

    parTable.Add<NewTurn>("~newTurn");
    parTable.Add<Turn>("#Turn");
    parTable.Add<SetTurnTimer>("~setTurnTimer");
    parTable.Add<SyncTimebank>("~syncTimebank");
    parTable.Add<TimeOver>("~timeOver");
    parTable.Add<TogglePause>("$togglePause");
    parTable.Add<GameState>("~gameState");
    parTable.Add<PlayerLostConnection>("~playerLostConnection");
    parTable.Add<PlayerReconnected>("~playerReconnected");

    parTable.Add<CardState>("~cardState");
    parTable.Add<CardStateChange>("~cardStateChange");
    parTable.Add<CostState>("~costState");
    parTable.Add<QuorinState>("~quorinState");
    parTable.Add<PlayerState>("~playerState");
    parTable.Add<HasAquatic>("~hasAquatic");
    parTable.Add<HasDeathtouch>("~hasDeathtouch");
    parTable.Add<HasFlying>("~hasFlying");
    parTable.Add<HasJump>("~hasJump");
    parTable.Add<HasRangedAttack>("~hasRangedAttack");
    parTable.Add<HasSummoningSickness>("~hasSummoningSickness");
    parTable.Add<HasTaunt>("~hasTaunt");
    // This key breaks the pattern of its neighbours: it is "~charge", without "has".
    parTable.Add<HasCharge>("~charge");
}

} // namespace Kestrom
