/*
 * Chooses the channel for each sound and runs the menu playlist on the music channel. Other music
 * goes through PlayMusic, which stops the playlist first so that its timer cannot replace the new
 * track. Sound effects go to the routed player while its owner exists, otherwise to the effects
 * channel.
 */
#include "ui/sound/SoundManager.h"

#include "app/ApplicationManager.h"
#include "data/ResourceManager.h"
#include "engine/time/Random.h"

using namespace engine;

namespace Kestrom {

void SoundManager::OnCreate() {
    outgameAudioClips.removeDuplicates();
    random::Shuffle(outgameAudioClips);
}

void SoundManager::PlaySoundFx(const QString& parClip, MixerGroup parGroup, double parPitch) {
    if (parClip.isEmpty())
        return;
    // effectManager is a QPointer and turns null when its object is destroyed, which returns
    // effects to fxChannel with no call to undo the routing.
    if (effectManager)
        playAsEffect(parClip);
    else
        fxChannel->PlayOneShot(parClip, parGroup, parPitch);
}

void SoundManager::RouteSoundFx(QObject* parEffectManager, std::function<void(const QString&)> parPlay) {
    effectManager = parEffectManager;
    playAsEffect = std::move(parPlay);
}

void SoundManager::CrossFadeAmbient(const QString& parClip, MixerGroup parGroup) {
    ambientChannel->CrossFade(parClip, fadeDuration, parGroup);
}

void SoundManager::PlayTheme() {
    PlayMusic(Require(ApplicationManager::resourceManager, "resource manager").quorinTheme);
}

void SoundManager::PlayMusic(const QString& parLoopClip, const QString& parIntroClip) {
    StopOutgamePlaylist();
    if (parIntroClip.isEmpty())
        musicChannel->CrossFade(parLoopClip, fadeDuration);
    else
        musicChannel->CrossFadeIntroThenLoop(parIntroClip, parLoopClip, fadeDuration);
}

void SoundManager::PlayOutgameClip() {
    if (!isPlayingOutgameClip && !outgameAudioClips.isEmpty())
        NextOutgamePlaylistItem();
}

void SoundManager::NextOutgamePlaylistItem() {
    AdvancePlaylist();
    const QString locClip = outgameAudioClips[currentAudioClipIndex];
    musicChannel->CrossFade(locClip, fadeDuration);
    // A clip that cannot be played has no length, and must not make the playlist spin.
    const double locSeconds = std::max(Audio::Get().ClipLength(locClip), fadeDuration);
    // The clip loops in its channel, so it keeps sounding while the next one fades in over it.
    // With the default fade of 3, a 120-second clip gives way after 120 seconds and one of length
    // 0 after 3.
    playNextOutgameClipSequence =
        Timeline().AppendInterval(locSeconds).AppendCallback(this, [this] { NextOutgamePlaylistItem(); });
    isPlayingOutgameClip = true;
}

void SoundManager::StopOutgamePlaylist() {
    // Clears the flag and returns early if it was not set, so the step below runs only after a
    // playlist has started and the list is known to hold clips.
    if (!std::exchange(isPlayingOutgameClip, false))
        return;
    AdvancePlaylist();
    playNextOutgameClipSequence.Kill();
}

// Needs a non-empty list, as the size is the divisor. Starting from -1, three clips give 0, 1, 2,
// then 0 again.
void SoundManager::AdvancePlaylist() {
    currentAudioClipIndex = (currentAudioClipIndex + 1) % int(outgameAudioClips.size());
}

} // namespace Kestrom
