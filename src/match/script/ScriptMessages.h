#pragma once

namespace Kestrom {

class MessageTable;

/// The lines by which a guided match speaks to the player, and the history, emote and flash lines.
void RegisterScriptMessages(MessageTable& parTable);

} // namespace Kestrom
