#include "modes/solo/SoloMessages.h"

#include "core/actions/MessageTable.h"

namespace Kestrom {

void RegisterSoloMessages(MessageTable& parTable) {
    parTable.Add<ActUnlocked>("$actUnlocked");
}

engine::Routine ActUnlocked::ConcreteRun() {
    co_await Next(0);
}

} // namespace Kestrom
