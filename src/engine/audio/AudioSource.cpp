/*
 * Turns the fields of a scene object into voices of `Audio`: one main voice that follows the
 * fields while it plays, and one-shots that keep the values they started with. Stopping only marks
 * voices as over; `Audio::Advance` then releases them.
 */
#include "engine/audio/AudioSource.h"

namespace engine {

void AudioSource::Play(double parDelay) {
    if (voice)
        voice->isOver = true;
    if (IsActiveAndEnabled())
        voice = Audio::Get().Play(
            {.clip = clip, .group = group, .volume = volume, .pitch = pitch, .loops = loop, .position = -parDelay});
}

void AudioSource::PlayOneShot(const QString& parClip) {
    if (IsActiveAndEnabled())
        oneShots.push_back(Audio::Get().Play({.clip = parClip, .group = group, .volume = volume, .pitch = pitch}));
}

void AudioSource::Stop() {
    if (voice)
        voice->isOver = true;
    for (const auto& locOneShot : std::exchange(oneShots, {}))
        locOneShot->isOver = true;
}

bool AudioSource::IsPlaying() const {
    return (voice && !voice->isOver) || !oneShots.empty();
}

void AudioSource::OnEnable() {
    if (playsOnEnable)
        Play();
}

// The engine runs this step before `Audio::Advance`, so a field changed during the frame is heard
// in the same frame.
void AudioSource::OnLateFrame() {
    std::erase_if(oneShots, [](const auto& parVoice) { return parVoice->isOver; });
    if (!voice)
        return;
    voice->group = group;
    voice->volume = volume;
    voice->pitch = pitch;
    voice->loops = loop;
}

} // namespace engine
