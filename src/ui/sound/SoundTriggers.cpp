/*
 * Starts sounds when objects are shown, or by checking a source or a particle count each frame.
 */
#include "ui/sound/SoundTriggers.h"

#include "app/ApplicationManager.h"
#include "engine/time/Random.h"
#include "ui/sound/SoundManager.h"

using namespace engine;

namespace Kestrom {

void SoundFxTrigger::OnEnable() {
    SoundManager* locManager = ApplicationManager::soundManager;
    if (!locManager)
        return;
    const double locPitch = random::Real(pitch - pitchVariance, pitch + pitchVariance);
    // Copies all it needs, because the timer runs on the manager and can fire after this trigger
    // is gone.
    const auto locPlay = [=, locSound = sound, locMixer = mixer] {
        locManager->PlaySoundFx(locSound, locMixer, locPitch);
    };
    if (delayBeforeStart > 0)
        locManager->StartTimer(delayBeforeStart, locPlay);
    else
        locPlay();
}

void SoundAmbientTrigger::OnEnable() {
    if (ApplicationManager::soundManager)
        ApplicationManager::soundManager->CrossFadeAmbient(sound, mixer);
}

void SoundRandomPitch::OnEnable() {
    StartTimer(soundDelay, [this] {
        Require(audioSource, "audio source").pitch =
            random::Real(originalPitch - deltaPitch, originalPitch + deltaPitch);
        audioSource->Play();
    });
}

void SoundLoopController::OnFrame() {
    // loopCount is the total number of plays: 3 means three, each started once the source has
    // fallen silent.
    if (currentLoopCount < loopCount && mySound && !mySound->IsPlaying()) {
        mySound->Play();
        ++currentLoopCount;
    }
}

void PlaySoundOnParticleDeath::OnFrame() {
    // The exchange stores the new count even when nothing plays. Going from 8 to 5 gives one
    // sound, not three; a rise gives none.
    if (count < std::exchange(numberOfParticle, count) && audioParticle) {
        audioParticle->pitch = random::Real(minPitch, maxPitch);
        audioParticle->volume = random::Real(minVolume, maxVolume);
        audioParticle->Play();
    }
}

} // namespace Kestrom
