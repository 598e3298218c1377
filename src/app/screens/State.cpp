/*
 * Names the unhandled message in the failure's text, as in "Invalid message type: GO_BACK".
 */
#include "app/screens/State.h"

#include "engine/text/Convert.h"

namespace Kestrom {

InvalidStateMessageTypeException::InvalidStateMessageTypeException(MessageType parMessageType)
    : Failure("Invalid message type: " + engine::EnumName(parMessageType)) {}

} // namespace Kestrom
