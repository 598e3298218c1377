#include "Messages.h"

#include "core/actions/LinkMessages.h"
#include "core/app/connection/ConnectionMessages.h"
#include "data/store/DataMessages.h"
#include "ui/dialogs/PromptMessages.h"

namespace Kestrom {

void RegisterMessages(MessageTable& parTable) {
    RegisterLinkMessages(parTable);
    RegisterConnectionMessages(parTable);
    RegisterDataMessages(parTable);
    RegisterPromptMessages(parTable);
}

} // namespace Kestrom
