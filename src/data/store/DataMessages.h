#pragma once

namespace Kestrom {

class MessageTable;

/// The seven messages with which the world server keeps the store in step.
void RegisterDataMessages(MessageTable& parTable);

} // namespace Kestrom
