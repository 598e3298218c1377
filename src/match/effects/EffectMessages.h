#pragma once

namespace Kestrom {

class MessageTable;

/// The lines that change a match and show the change.
void RegisterEffectMessages(MessageTable& parTable);

} // namespace Kestrom
