/*
 * Translates parameter names into audio groups and passes decibel levels to and from the engine's
 * Audio. It holds no levels itself, so each read reflects what Audio has now.
 */
#include "ui/sound/AudioMixer.h"

#include "engine/log/Log.h"

namespace Kestrom {

std::optional<engine::Audio::Group> AudioMixer::GroupOf(const QString& parName) {
    using engine::Audio;
    // Built on the first call and shared by all mixers; a new parameter needs an entry here to be
    // reachable.
    static const QHash<QString, Audio::Group> GROUPS{
        {MUSIC_VOLUME, Audio::MUSIC}, {FX_VOLUME, Audio::FX}, {AMBIENT_VOLUME, Audio::AMBIENT}};
    if (const auto locFound = GROUPS.constFind(parName); locFound != GROUPS.constEnd())
        return *locFound;
    return std::nullopt;
}

bool AudioMixer::SetFloat(const QString& parName, double parDecibels) {
    const std::optional<engine::Audio::Group> locGroup = GroupOf(parName);
    if (!locGroup) {
        engine::Log::Warning("The mixer has no parameter " + parName);
        return false;
    }
    engine::Audio::Get().SetGroupDecibels(*locGroup, parDecibels);
    return true;
}

// An unknown name gives an empty result without the warning that SetFloat logs.
std::optional<double> AudioMixer::GetFloat(const QString& parName) const {
    if (const std::optional<engine::Audio::Group> locGroup = GroupOf(parName))
        return engine::Audio::Get().GroupDecibels(*locGroup);
    return std::nullopt;
}

} // namespace Kestrom
