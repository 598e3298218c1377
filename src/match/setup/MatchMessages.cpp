/*
 * Pairs each message tag that builds a match, runs its mulligan or asks for a choice with the
 * action class that carries it out. A new kind of message needs its class included above and a
 * line here.
 */
#include "match/setup/MatchMessages.h"

#include "link/actions/MessageTable.h"
#include "match/query/HoverLines.h"
#include "match/query/Query.h"
#include "match/setup/CreateCards.h"
#include "match/setup/CreateLocation.h"
#include "match/setup/Iam.h"
#include "match/setup/MulliganLines.h"

namespace Kestrom {

// No tag occurs twice, so the order of the calls does not decide which class a tag gets. Tags can
// differ by a single letter: "~he" enables hovering, "~hd" disables it.
void RegisterMatchMessages(MessageTable& parTable) {
    parTable.Add<CreateGame>("*createGame");
    parTable.Add<CreatePlayer>("*createPlayer");
    parTable.Add<CreateNaturalAbility>("*createNaturalAbility");
    parTable.Add<CreateCancel>("*createCancel");
    parTable.Add<CreateSkip>("*createSkip");
    parTable.Add<CreateLocation>("*createLocation");
    parTable.Add<CreateQuorinLocation>("*createQuorinLocation");
    parTable.Add<CreateOrbLocation>("*createOrbLocation");
    parTable.Add<CreateGameCard>("*createGameCard");
    parTable.Add<CreateAbilityOption>("*createAbilityOption");
    parTable.Add<Iam>("~iam");
    parTable.Add<Mulligan>("~mulligan");
    parTable.Add<MulliganDiscard>("~mulliganDiscard");
    parTable.Add<MulliganEnd>("~mulliganEnd");
    parTable.Add<PickShore>("~pickShore");
    parTable.Add<Query>("~query");
    parTable.Add<EnableHoverGameEntity>("~he");
    parTable.Add<DisableHoverGameEntity>("~hd");
    parTable.Add<HintPossibleAnswers>("~hintPossibleAnswers");
}

} // namespace Kestrom
