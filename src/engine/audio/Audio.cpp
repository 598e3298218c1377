/*
 * Mixes voices through OpenAL, from sound files that libsndfile decodes. `Play` only lists a
 * voice; `Advance`, once a frame, starts its source, applies its current fields, moves its clock
 * and drops it when it is over. The caller shares the voice and steers it by writing to its
 * fields, and `isOver` carries a stop in either direction. The clock is counted here, not read
 * from the device, so voices end on time even without a context.
 */
#include "engine/audio/Audio.h"

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alext.h>
#include <QFile>
#include <cmath>
#include <sndfile.hh>

namespace engine {
namespace {

// At this level or below, the gain becomes exactly zero instead of the 0.0001 that the formula
// would give.
constexpr double SILENT_DECIBELS = -80;
// Music is too large to keep once it has stopped; effects are played again and again.
constexpr double LONGEST_KEPT_CLIP = 8;

SndfileHandle OpenClip(const QString& parClip) {
    return {QFile::encodeName(Resources::Get().PathOf(Resources::Kind::SOUND, parClip)).constData()};
}

} // namespace

Audio::Audio(Output parOutput) : isRecording(parOutput == Output::RECORDING) {
    if (parOutput != Output::NONE)
        Open(parOutput);
}

void Audio::Open(Output parOutput) {
    // OpenAL Soft reads this variable when it starts up, so it is set before the first call to the
    // library. A level that the user has chosen stays.
    if (!qEnvironmentVariableIsSet("ALSOFT_LOGLEVEL"))
        qputenv("ALSOFT_LOGLEVEL", "0");
    // Pairs of key and value, ended by a zero. A loopback device has no hardware to take a format
    // from; mono floats match `recording`, which holds one float for each sample.
    const ALCint locRecordingFormat[] = {ALC_FORMAT_CHANNELS_SOFT,
                                         ALC_MONO_SOFT,
                                         ALC_FORMAT_TYPE_SOFT,
                                         ALC_FLOAT_SOFT,
                                         ALC_FREQUENCY,
                                         RECORDING_RATE,
                                         0};
    device = parOutput == Output::RECORDING ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
    context = device ? alcCreateContext(device, isRecording ? locRecordingFormat : nullptr) : nullptr;
    if (context)
        alcMakeContextCurrent(context);
    else
        Log::Info("No sound device: the game runs silent");
}

// The order matters: OpenAL refuses to delete a buffer that a source still uses, and to close a
// device that still has a context.
Audio::~Audio() {
    if (context) {
        for (const auto& locVoice : voices)
            if (locVoice->source)
                alDeleteSources(1, &locVoice->source);
        for (const unsigned locBuffer : std::as_const(buffers))
            alDeleteBuffers(1, &locBuffer);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
    }
    if (device)
        alcCloseDevice(device);
}

double Audio::ClipLength(const QString& parClip) {
    if (!lengths.contains(parClip) && !parClip.isEmpty()) {
        const SndfileHandle locFile = OpenClip(parClip);
        // `BufferOf` knows only the mono and stereo formats, so a clip with more channels counts
        // as unplayable.
        const bool locIsPlayable = !locFile.error() && locFile.channels() <= 2;
        if (!locIsPlayable)
            Log::Warning("No playable sound is named " + parClip);
        // A failure is stored as zero, so its warning comes once for each name. Otherwise 44100
        // frames at 22050 a second give 2 seconds.
        lengths[parClip] = locIsPlayable ? double(locFile.frames()) / locFile.samplerate() : 0;
    }
    return lengths.value(parClip);
}

unsigned Audio::BufferOf(const QString& parClip) {
    // A new entry starts as zero, which is no valid buffer name and so means "not loaded yet".
    unsigned& locBuffer = buffers[parClip];
    if (!locBuffer) {
        SndfileHandle locFile = OpenClip(parClip);
        std::vector<short> locSamples(locFile.frames() * locFile.channels());
        locFile.readf(locSamples.data(), locFile.frames());
        alGenBuffers(1, &locBuffer);
        alBufferData(locBuffer, locFile.channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, locSamples.data(),
                     ALsizei(locSamples.size() * sizeof(short)), locFile.samplerate());
    }
    return locBuffer;
}

std::shared_ptr<Audio::Voice> Audio::Play(const Voice& parVoice) {
    const auto locVoice = std::make_shared<Voice>(parVoice);
    // An unknown or empty clip is over from the start, so the next `Advance` removes it before
    // `BufferOf` could try to load it.
    locVoice->isOver = ClipLength(parVoice.clip) <= 0;
    voices.push_back(locVoice);
    return locVoice;
}

void Audio::Advance(double parSeconds) {
    for (const auto& locVoice : voices) {
        // `|=` keeps a stop that the holder of the voice has asked for. A looping voice ends in no
        // other way.
        locVoice->isOver |= !locVoice->loops && locVoice->position >= ClipLength(locVoice->clip);
        if (context && locVoice->isOver)
            Release(*locVoice);
        else if (context && locVoice->position >= 0)
            Sound(*locVoice);
        // A delay runs in real time, the clip itself at its pitch. With a delay of 0.5 s and a
        // pitch of 2, a clip of 3 s ends after about 0.5 + 1.5 = 2 s.
        locVoice->position += parSeconds * (locVoice->position < 0 ? 1 : locVoice->pitch);
    }
    std::erase_if(voices, [](const auto& parVoice) { return parVoice->isOver; });

    if (context && isRecording) {
        // A loopback device renders only on request, so the recording keeps step with the game's
        // time: a frame of 0.02 s adds 441 samples.
        const int locCount = qRound(parSeconds * RECORDING_RATE);
        recording.resize(recording.size() + locCount);
        alcRenderSamplesSOFT(device, recording.data() + recording.size() - locCount, locCount);
    }
}

void Audio::Sound(Voice& parVoice) {
    const bool locIsNew = !parVoice.source;
    if (locIsNew) {
        alGenSources(1, &parVoice.source);
        alSourcei(parVoice.source, AL_BUFFER, ALint(BufferOf(parVoice.clip)));
    }
    const double locDecibels = decibels[parVoice.group];
    // Decibels to a factor: 0 gives 1, and -20 gives 0.1. A voice of volume 0.5 in a group at -20
    // thus plays at 0.05 of the master volume.
    const double locGroupGain = locDecibels > SILENT_DECIBELS ? std::pow(10, locDecibels / 20) : 0;
    alSourcef(parVoice.source, AL_GAIN, ALfloat(std::max(parVoice.volume * locGroupGain * masterVolume, 0.0)));
    alSourcef(parVoice.source, AL_PITCH, ALfloat(parVoice.pitch));
    alSourcei(parVoice.source, AL_LOOPING, parVoice.loops);
    if (locIsNew)
        alSourcePlay(parVoice.source);
}

void Audio::Release(Voice& parVoice) {
    if (!parVoice.source)
        return;
    alDeleteSources(1, &parVoice.source);
    // Cleared before the search below, since this voice is still in `voices` and would otherwise
    // count as a user of its own clip.
    parVoice.source = 0;
    const auto locPlaysTheClip = [&](const auto& parOther) {
        return parOther->source && parOther->clip == parVoice.clip;
    };
    if (ClipLength(parVoice.clip) > LONGEST_KEPT_CLIP && std::ranges::none_of(voices, locPlaysTheClip)) {
        // `take` also removes the entry, so that the next `BufferOf` decodes the clip again
        // instead of using a deleted name.
        const unsigned locBuffer = buffers.take(parVoice.clip);
        alDeleteBuffers(1, &locBuffer);
    }
}

} // namespace engine
