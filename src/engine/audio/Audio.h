#pragma once

#include "engine/Service.h"

#include <AL/alc.h>
#include <QHash>
#include <QObject>
#include <memory>
#include <vector>

namespace engine {

/// The sound device and its mixer. A clip is the name of a packaged sound. Without a device all is silent,
/// and clips still take their time.
class Audio : public QObject, public Service<Audio> {
    Q_OBJECT

public:
    enum class Output { SPEAKERS, RECORDING, NONE };
    enum Group { MUSIC, FX, AMBIENT };
    Q_ENUM(Group)

    static constexpr int RECORDING_RATE = 22050;

    /// One clip being played. Changes take effect at the end of the frame.
    struct Voice {
        QString clip;
        Group group = FX;
        double volume = 1;
        double pitch = 1;
        bool loops = false;
        bool isOver = false;
        /// Seconds into the clip; negative while a delay runs.
        double position = 0;
        unsigned source = 0;
    };

    explicit Audio(Output parOutput);
    ~Audio() override;

    /// From 0 to 1.
    double MasterVolume() const { return masterVolume; }
    void SetMasterVolume(double parVolume) { masterVolume = parVolume; }
    /// -80 and below is silence.
    double GroupDecibels(Group parGroup) const { return decibels[parGroup]; }
    void SetGroupDecibels(Group parGroup, double parDecibels) { decibels[parGroup] = parDecibels; }

    /// Zero, with a warning, for an unknown clip.
    double ClipLength(const QString& parClip);
    std::shared_ptr<Voice> Play(const Voice& parVoice);
    void Advance(double parSeconds);

    /// With `Output::RECORDING`: the mono mix since the last call.
    std::vector<float> TakeRecording() { return std::exchange(recording, {}); }

private:
    void Open(Output parOutput);
    unsigned BufferOf(const QString& parClip);
    void Sound(Voice& parVoice);
    void Release(Voice& parVoice);

    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    bool isRecording = false;
    double masterVolume = 1;
    double decibels[3] = {};
    QHash<QString, double> lengths;
    QHash<QString, unsigned> buffers;
    std::vector<std::shared_ptr<Voice>> voices;
    std::vector<float> recording;
};

} // namespace engine
