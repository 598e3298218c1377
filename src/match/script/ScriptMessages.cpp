/*
 * Binds each script line name to the action class that carries it out, with one `Add` call per
 * name on the table that the caller passes in.
 */
#include "match/script/ScriptMessages.h"

#include "link/actions/MessageTable.h"
#include "match/script/EmoteLines.h"
#include "match/script/History.h"
#include "match/script/ScreenLines.h"
#include "match/script/TextLines.h"

namespace Kestrom {

void RegisterScriptMessages(MessageTable& parTable) {
    parTable.Add<ShowText>("~showText");
    parTable.Add<HideText>("~hideText");
    parTable.Add<ShowImage>("~showImage");
    parTable.Add<SetVisible>("~setVisible");
    parTable.Add<SetObjective>("~setObjective");
    parTable.Add<GamePrompt>("~gamePrompt");
    parTable.Add<Highlight>("~highlight");
    parTable.Add<TokenSettings>("~tokenSettings");
    parTable.Add<History>("~history");
    // The prefix is part of the name: this one begins with `$`, the others here with `~`.
    parTable.Add<PlayEmote>("$playEmote");
    parTable.Add<Flash>("~flash");
}

} // namespace Kestrom
