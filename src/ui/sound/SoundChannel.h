#pragma once

#include "engine/audio/Audio.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

namespace engine {
class AudioSource;
}

namespace Kestrom {

/// Another group of the mixer than the channel's own, or none.
using MixerGroup = std::optional<engine::Audio::Group>;

/// A small pool of audio sources, the layers, for one-shot clips and cross-faded loops.
/// When all are busy, the one that was taken first is taken over.
class SoundChannel : public engine::Node {
    Q_OBJECT
    QML_ELEMENT

    /// The pool has one layer more than this.
    FIELD(int, layerCount, 1);
    FIELD(engine::Audio::Group, audioMixerGroup, engine::Audio::FX);

public:
    void PlayOneShot(const QString& parClip, MixerGroup parGroup = {}, double parPitch = 1);
    /// Fades out all that plays, and fades the looping clip in.
    void CrossFade(const QString& parClip, double parSeconds, MixerGroup parGroup = {});
    void CrossFadeIntroThenLoop(const QString& parIntroClip, const QString& parLoopClip, double parSeconds);

private:
    struct Layer {
        engine::AudioSource* source;
        /// Its fade or timer. There is only one, so nothing from an earlier use can act on the next.
        engine::Tween sequence;
    };

    /// Null, with a warning, when the pool is empty.
    Layer* GetUnusedLayer(const QString& parClip, MixerGroup parGroup);
    void ReleaseLayer(Layer* parLayer) { usedLayers.removeOne(parLayer); }
    void FadeIn(Layer& parLayer, double parDelay, double parSeconds);
    void FadeOutLayer(Layer& parLayer, double parSeconds);
    void FadeOutCurrentChannels(double parSeconds);

    std::deque<Layer> layers;
    QList<Layer*> usedLayers;
};

} // namespace Kestrom
