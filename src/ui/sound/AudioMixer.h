#pragma once

#include "engine/audio/Audio.h"

namespace Kestrom {

/// The mixer as the options see it: the level of each group, in decibels, under the name of its parameter.
class AudioMixer {
public:
    static constexpr auto MUSIC_VOLUME = "MusicVolume";
    static constexpr auto FX_VOLUME = "FxVolume";
    static constexpr auto AMBIENT_VOLUME = "AmbientVolume";

    /// False, with a warning, for a name that no group has.
    bool SetFloat(const QString& parName, double parDecibels);
    std::optional<double> GetFloat(const QString& parName) const;

private:
    static std::optional<engine::Audio::Group> GroupOf(const QString& parName);
};

} // namespace Kestrom
