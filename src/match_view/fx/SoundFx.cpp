/*
 * Plays a clip through an audio source that is made on the first play and reused afterwards.
 */
#include "match_view/fx/SoundFx.h"

#include "engine/audio/AudioSource.h"

using namespace engine;

namespace Kestrom {

double SoundFx::Play() {
    if (!audioSource)
        audioSource = AddComponent<AudioSource>(this);
    audioSource->clip = sound;
    audioSource->loop = loop;
    audioSource->Play(loop ? delay : 0);
    // A loop gets no timer, so it sounds until something calls `Stop`.
    if (!loop)
        StartTimer(Audio::Get().ClipLength(sound), [this] { Stop(); });
    return duration;
}

void SoundFx::Stop() {
    Fx::Stop();
    if (audioSource)
        audioSource->Stop();
}

} // namespace Kestrom
