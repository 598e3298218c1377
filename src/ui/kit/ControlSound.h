#pragma once

#include <QString>

namespace Kestrom {

/// Plays a clip as an interface effect. No name, or no sound manager yet, means silence.
void PlayControlSound(const QString& parClip);

} // namespace Kestrom
