/*
 * Plays clips on a pool of layers that is filled on first use. Each public call takes a layer
 * through GetUnusedLayer, which resets it, and then starts it with a timer or a fade held in the
 * layer's sequence. usedLayers keeps the busy layers in the order they were taken; finishing a
 * one-shot or a fade-out removes them.
 */
#include "ui/sound/SoundChannel.h"

#include "engine/audio/AudioSource.h"
#include "engine/tween/Steps.h"

using namespace engine;

namespace Kestrom {

SoundChannel::Layer* SoundChannel::GetUnusedLayer(const QString& parClip, MixerGroup parGroup) {
    // With layerCount 1 this creates two layers. They live in a deque because push_back leaves the
    // addresses held in usedLayers valid.
    while (std::ssize(layers) <= layerCount)
        layers.push_back({AddComponent<AudioSource>(this), {}});
    if (layers.empty()) {
        Log::Warning("NO\u00A0FREE\u00A0LAYER : CHANNEL [<color=red>" + objectName() + "</color>]");
        return nullptr;
    }
    // Guarantees that the search below finds a layer: with A and B both busy, A taken first, A is
    // dropped from the list and then found as the free one.
    if (usedLayers.size() == std::ssize(layers))
        usedLayers.removeFirst();
    Layer& locLayer =
        *std::ranges::find_if(layers, [this](Layer& parLayer) { return !usedLayers.contains(&parLayer); });
    usedLayers.append(&locLayer);
    // Without this, the earlier use's timer or fade could still release the layer or change its
    // volume under the new clip.
    locLayer.sequence.Kill();
    AudioSource& locSource = *locLayer.source;
    locSource.Stop();
    locSource.clip = parClip;
    locSource.group = parGroup.value_or(audioMixerGroup);
    locSource.loop = false;
    locSource.volume = locSource.pitch = 1;
    return &locLayer;
}

void SoundChannel::PlayOneShot(const QString& parClip, MixerGroup parGroup, double parPitch) {
    Layer* locLayer = GetUnusedLayer(parClip, parGroup);
    if (!locLayer)
        return;
    locLayer->source->pitch = parPitch;
    locLayer->source->Play();
    locLayer->sequence = Timeline().AppendInterval(Audio::Get().ClipLength(parClip)).AppendCallback(this, [=, this] {
        ReleaseLayer(locLayer);
    });
}

void SoundChannel::CrossFade(const QString& parClip, double parSeconds, MixerGroup parGroup) {
    // Must come before a layer is taken, or the new clip would be in usedLayers and fade out too.
    FadeOutCurrentChannels(parSeconds);
    if (Layer* locLayer = GetUnusedLayer(parClip, parGroup)) {
        locLayer->source->loop = true;
        FadeIn(*locLayer, 0, parSeconds);
    }
}

void SoundChannel::CrossFadeIntroThenLoop(const QString& parIntroClip, const QString& parLoopClip, double parSeconds) {
    FadeOutCurrentChannels(parSeconds);
    Layer* locIntro = GetUnusedLayer(parIntroClip, {});
    if (!locIntro)
        return;
    FadeIn(*locIntro, 0, parSeconds);
    // Needs no null check, because the intro has just shown that the pool is not empty.
    Layer* locLoop = GetUnusedLayer(parLoopClip, {});
    locLoop->source->loop = true;
    // With a 10-second intro and a 3-second fade, the loop starts silent at 10 and reaches full
    // volume at 13.
    FadeIn(*locLoop, Audio::Get().ClipLength(parIntroClip), parSeconds);
}

void SoundChannel::FadeIn(Layer& parLayer, double parDelay, double parSeconds) {
    parLayer.source->volume = 0;
    parLayer.source->Play(parDelay);
    parLayer.sequence = tween::To(parLayer.source, "volume", 1.0, parSeconds).SetDelay(parDelay);
}

void SoundChannel::FadeOutLayer(Layer& parLayer, double parSeconds) {
    parLayer.sequence.Kill();
    parLayer.sequence = tween::To(parLayer.source, "volume", 0.0, parSeconds).OnComplete(this, [this, &parLayer] {
        parLayer.source->Stop();
        ReleaseLayer(&parLayer);
    });
}

void SoundChannel::FadeOutCurrentChannels(double parSeconds) {
    for (Layer* locLayer : std::as_const(usedLayers))
        FadeOutLayer(*locLayer, parSeconds);
}

} // namespace Kestrom
