/*
 * Hands each message to the current state, which must be set.
 */
#include "core/screens/GameStateManager.h"

namespace Kestrom {

bool GameStateManager::HandleMessage(Message parMessage) {
    return engine::Require(currentState, "screen state").HandleMessage(*this, parMessage);
}

} // namespace Kestrom
