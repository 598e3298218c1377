#pragma once

#include "engine/audio/AudioSource.h"

// Behaviours with which scene files and their animations make sound without code of their own.
namespace Kestrom {

/// Plays an effect each time that its object is shown.
class SoundFxTrigger : public engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT

    FIELD(QString, sound);
    FIELD(engine::Audio::Group, mixer, engine::Audio::FX);
    /// The sound still comes when the object is hidden meanwhile.
    FIELD(double, delayBeforeStart);
    FIELD(double, pitch, 1);
    FIELD(double, pitchVariance);

protected:
    void OnEnable() override;
};

/// Cross-fades the ambience to its loop each time that its object is shown.
class SoundAmbientTrigger : public engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT

    FIELD(QString, sound);
    FIELD(engine::Audio::Group, mixer, engine::Audio::AMBIENT);

protected:
    void OnEnable() override;
};

/// Plays a source at a slightly different pitch each time that its object is shown.
class SoundRandomPitch : public engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT

    LINK(engine::AudioSource, audioSource);
    FIELD(double, originalPitch, 1);
    FIELD(double, deltaPitch);
    FIELD(double, soundDelay);

protected:
    void OnEnable() override;
};

/// Plays a source a number of times in a row.
class SoundLoopController : public engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT

    LINK(engine::AudioSource, mySound);
    FIELD(int, loopCount);
    FIELD(int, currentLoopCount);

public:
    Q_INVOKABLE void ResetLoopCount() { currentLoopCount = 0; }
    Q_INVOKABLE void Enable() { ResetLoopCount(); }

protected:
    void OnFirstFrame() override { ResetLoopCount(); }
    void OnFrame() override;
};

/// Plays a source in each frame in which particles have vanished. The scene binds `count` to the live ones.
class PlaySoundOnParticleDeath : public engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT

    LINK(engine::AudioSource, audioParticle);
    FIELD(int, count);
    FIELD(int, numberOfParticle);
    FIELD(double, minPitch, 1);
    FIELD(double, maxPitch, 1);
    FIELD(double, minVolume, 1);
    FIELD(double, maxVolume, 1);

protected:
    void OnFrame() override;
};

} // namespace Kestrom
