#pragma once

#include "engine/audio/Audio.h"
#include "engine/scene/Behaviour.h"

namespace engine {

/// Plays clips for an object, and falls silent when that is disabled. The fields may change while it plays.
class AudioSource : public Behaviour {
    Q_OBJECT
    QML_ELEMENT

    FIELD(QString, clip);
    FIELD(engine::Audio::Group, group, Audio::FX);
    FIELD(double, volume, 1);
    FIELD(double, pitch, 1);
    FIELD(bool, loop);
    FIELD(bool, playsOnEnable);

public:
    /// Starts `clip` from its beginning, in place of what this was playing.
    Q_INVOKABLE void Play(double parDelay = 0);
    /// Plays a clip once, on top of anything else.
    Q_INVOKABLE void PlayOneShot(const QString& parClip);
    Q_INVOKABLE void Stop();
    bool IsPlaying() const;

protected:
    void OnEnable() override;
    void OnLateFrame() override;
    void OnDisable() override { Stop(); }

private:
    std::shared_ptr<Audio::Voice> voice;
    std::vector<std::shared_ptr<Audio::Voice>> oneShots;
};

/// Lets scene files name the groups: `AudioGroup.MUSIC`.
struct AudioGroupNames {
    Q_GADGET
    QML_FOREIGN(engine::Audio)
    QML_NAMED_ELEMENT(AudioGroup)
    QML_UNCREATABLE("")
};

} // namespace engine
