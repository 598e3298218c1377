#pragma once

#include "engine/platform/Platform.h"

namespace engine {

/// Pings through an unprivileged ICMP socket, on a thread of its own. Null where those are switched off.
std::unique_ptr<Echo> SendIcmpEcho(const QString& parHost);

} // namespace engine
