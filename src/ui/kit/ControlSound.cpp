/*
 * Hands a clip's name to the sound manager of `ApplicationManager`, so that controls need no link
 * to it.
 */
#include "ui/kit/ControlSound.h"

#include "app/ApplicationManager.h"
#include "ui/sound/SoundManager.h"

namespace Kestrom {

void PlayControlSound(const QString& parClip) {
    if (ApplicationManager::soundManager && !parClip.isEmpty())
        ApplicationManager::soundManager->PlaySoundFx(parClip);
}

} // namespace Kestrom
