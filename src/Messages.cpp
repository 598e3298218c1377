#include "Messages.h"

#include "core/actions/LinkMessages.h"
#include "data/store/DataMessages.h"

namespace Kestrom {

void RegisterMessages(MessageTable& parTable) {
    RegisterLinkMessages(parTable);
    RegisterDataMessages(parTable);
}

} // namespace Kestrom
