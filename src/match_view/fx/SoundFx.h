#pragma once

#include "match_view/fx/Fx.h"

namespace engine {
class AudioSource;
}

namespace Kestrom {

/// Plays one clip, once or until it is stopped. It never holds back the end of a turn.
class SoundFx : public Fx {
    Q_OBJECT
    QML_ELEMENT

    FIELD(QString, sound);
    FIELD(bool, loop);
    /// Before a looping clip starts.
    FIELD(double, delay);

public:
    double Play() override;
    void Stop() override;

private:
    engine::AudioSource* audioSource = nullptr;
};

} // namespace Kestrom
