#pragma once

namespace Kestrom {

class MessageTable;

/// Gives the table the message classes of every feature.
void RegisterMessages(MessageTable& parTable);

} // namespace Kestrom
