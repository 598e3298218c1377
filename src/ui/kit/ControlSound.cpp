#include "ui/kit/ControlSound.h"

namespace Kestrom {

void PlayControlSound(const QString&) {}

} // namespace Kestrom
