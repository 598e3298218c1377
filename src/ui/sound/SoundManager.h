#pragma once

#include "ui/sound/AudioMixer.h"
#include "ui/sound/SoundChannel.h"

namespace Kestrom {

/// All music, ambience and interface sound. A clip is the name of a packaged sound; an empty name is none.
class SoundManager : public engine::Node {
    Q_OBJECT
    QML_ELEMENT

    LINK(Kestrom::SoundChannel, ambientChannel);
    LINK(Kestrom::SoundChannel, musicChannel);
    LINK(Kestrom::SoundChannel, fxChannel);
    /// The playlist of the menus.
    FIELD(QStringList, outgameAudioClips);
    FIELD(double, introCrossFadeDuration, 5);
    FIELD(double, fadeDuration, 3);

public:
    /// During a match the clip is played as one of its effects, without the group and the pitch.
    void PlaySoundFx(const QString& parClip, MixerGroup parGroup = {}, double parPitch = 1);
    /// Lets the match's effect manager play the sound effects for as long as it lives.
    void RouteSoundFx(QObject* parEffectManager, std::function<void(const QString&)> parPlay);
    void CrossFadeAmbient(const QString& parClip, MixerGroup parGroup = {});

    void PlayTheme();
    /// Starts the playlist, unless it is running. Any other music stops it.
    void PlayOutgameClip();
    void PlayMulliganClip(const QString& parClip) { PlayMusic(parClip); }
    void PlayIngameClip(const QString& parLoopClip, const QString& parTransitionClip = {}) {
        PlayMusic(parLoopClip, parTransitionClip);
    }
    void PlayEndOfGameLoop(const QString& parInitialTheme, const QString& parEndGameLoop) {
        PlayMusic(parEndGameLoop, parInitialTheme);
    }

    /// The levels of the music, effects and ambience that the options set.
    AudioMixer audioMixer;

protected:
    void OnCreate() override;

private:
    void PlayMusic(const QString& parLoopClip, const QString& parIntroClip = {});
    void NextOutgamePlaylistItem();
    void StopOutgamePlaylist();
    void AdvancePlaylist();

    int currentAudioClipIndex = -1;
    bool isPlayingOutgameClip = false;
    engine::Tween playNextOutgameClipSequence;
    QPointer<QObject> effectManager;
    std::function<void(const QString&)> playAsEffect;
};

} // namespace Kestrom
