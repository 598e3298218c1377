#pragma once

namespace Kestrom {

class MessageTable;

/// The lines that build a match, run its mulligan, and ask the player to choose.
void RegisterMatchMessages(MessageTable& parTable);

} // namespace Kestrom
