#pragma once

namespace Kestrom {

class MessageTable;

/// The lines that start and end a match, pass its turns, and state its cards and players.
void RegisterFlowMessages(MessageTable& parTable);

} // namespace Kestrom
