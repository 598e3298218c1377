#include "ui/kit/ControlSound.h"

#include "core/app/ApplicationManager.h"
#include "ui/sound/SoundManager.h"

namespace Kestrom {

void PlayControlSound(const QString& parClip) {
    if (SoundManager* locManager = ApplicationManager::soundManager)
        engine::Guard([&] { locManager->PlaySoundFx(parClip); });
}

} // namespace Kestrom
