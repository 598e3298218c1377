#pragma once

namespace Kestrom {

class NetworkManager;

/// Has the banner tell the player when this connection is given up. Asking twice is harmless.
void AnnounceLossOf(NetworkManager& parConnection);

} // namespace Kestrom
