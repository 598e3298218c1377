#pragma once

#include "engine/audio/AudioSource.h"

// Behaviours with which scene files and their animations make sound without code of their own.
namespace Kestrom {

/// An animation may call for a sound that its scene left out.
inline void PlaySource(engine::AudioSource* parSource) {
    if (parSource)
        parSource->Play();
}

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

/// The guide's sounds, for the moments of his animation that call them.
class PlayWendikSounds : public engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT

    LINK(engine::AudioSource, wendikBubble);
    LINK(engine::AudioSource, frogJump);
    LINK(engine::AudioSource, frogStomp);

public:
    Q_INVOKABLE void PlayWendikBubble() const { PlaySource(wendikBubble); }
    Q_INVOKABLE void PlayFrogJump() const { PlaySource(frogJump); }
    Q_INVOKABLE void PlayFrogStomp() const { PlaySource(frogStomp); }
};

/// The sounds of the long intro, for the cues of its animation.
class PlaySoundsAnimationTrasition : public engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT

    LINK(engine::AudioSource, orbSound);
    LINK(engine::AudioSource, shine01);
    LINK(engine::AudioSource, shine02);
    LINK(engine::AudioSource, shine03);
    LINK(engine::AudioSource, waterRipple);
    LINK(engine::AudioSource, smallWind);
    LINK(engine::AudioSource, bigWind);
    LINK(engine::AudioSource, cometFarAway);

public:
    Q_INVOKABLE void PlayOrbSound() const { PlaySource(orbSound); }
    Q_INVOKABLE void PlayShine01() const { PlaySource(shine01); }
    Q_INVOKABLE void PlayShine02() const { PlaySource(shine02); }
    Q_INVOKABLE void PlayShine03() const { PlaySource(shine03); }
    Q_INVOKABLE void PlayWaterRipple() const { PlaySource(waterRipple); }
    Q_INVOKABLE void PlaySmallWind() const { PlaySource(smallWind); }
    Q_INVOKABLE void PlayBigWind() const { PlaySource(bigWind); }
    Q_INVOKABLE void PlayCometFarAway() const { PlaySource(cometFarAway); }
};

} // namespace Kestrom
