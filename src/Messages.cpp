#include "Messages.h"

#include "core/actions/LinkMessages.h"

namespace Kestrom {

void RegisterMessages(MessageTable& parTable) {
    RegisterLinkMessages(parTable);
}

} // namespace Kestrom
