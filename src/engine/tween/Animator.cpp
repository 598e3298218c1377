/*
 * Keeps at most one clip playing on each layer and moves it on in the late frame. A trigger or a
 * flag change leads to Play, which fills the layer's slot; Advance then applies the tracks, raises
 * the cues passed, and loops, ends or chains the clip. Each play gets a fresh number, by which
 * Advance notices that a listener has replaced or stopped the clip meanwhile.
 */
#include "engine/tween/Animator.h"

#include "engine/time/FrameLoop.h"

#include <QMetaMethod>

namespace engine {
namespace {

void ApplyTracks(const Clip& parClip, double parTime) {
    for (QObject* locPart : parClip.parts)
        if (auto* locTrack = qobject_cast<Track*>(locPart))
            locTrack->Apply(parTime, parClip.duration);
}

} // namespace

void Animator::SetTrigger(const QString& parName) {
    if (!isRunning) {
        ResetTrigger(parName);
        return waitingTriggers.append(parName);
    }
    if (Clip* locClip = Find(parName))
        Play(*locClip);
    else if (!isSignalConnected(QMetaMethod::fromSignal(&Animator::triggered)))
        Log::Warning(QString("%1 has no animation %2").arg(Item()->metaObject()->className(), parName));
    emit triggered(parName);
}

void Animator::SetBool(const QString& parName, bool parValue) {
    // An unset flag reads as false, so setting it to false for the first time plays nothing.
    if (GetBool(parName) == parValue)
        return;
    QVariantMap locFlags = flags;
    locFlags[parName] = parValue;
    flags = locFlags;
    if (isRunning)
        PlayClipsOfFlag(parName);
}

bool Animator::IsPlaying(const QString& parClipName) const {
    return std::any_of(layers.begin(), layers.end(),
                       [&](const Playing& parPlaying) { return parPlaying.clip->name == parClipName; });
}

double Animator::LengthOf(const QString& parClipName) const {
    const Clip* locClip = Find(parClipName);
    return locClip ? locClip->duration : 0;
}

void Animator::OnEnable() {
    isRunning = true;
    if (!entry.isEmpty())
        SetTrigger(entry);
    for (const QString& locFlag : flags->keys())
        PlayClipsOfFlag(locFlag);
    // The list is emptied before the loop, so if a listener disables the animator midway, the
    // triggers left go back to waiting.
    for (const QString& locTrigger : std::exchange(waitingTriggers, {}))
        SetTrigger(locTrigger);
}

void Animator::OnDisable() {
    isRunning = false;
    layers.clear();
    flags = QVariantMap();
}

void Animator::OnLateFrame() {
    if (!layers.isEmpty())
        for (const int locLayer : layers.keys())
            Advance(locLayer, FrameLoop::Get().DeltaTime() * speed);
}

Clip* Animator::Find(const QString& parName) const {
    const auto locFound = std::ranges::find(clips, parName, &Clip::name);
    // An empty name finds nothing, even if a clip has none; so an empty `next` ends the chain.
    return locFound == clips.end() || parName.isEmpty() ? nullptr : *locFound;
}

void Animator::Play(Clip& parClip) {
    layers[parClip.layer] = {&parClip, 0, ++playCount};
    for (QObject* locPart : parClip.parts)
        if (auto* locTrack = qobject_cast<Track*>(locPart))
            locTrack->Begin();
    ApplyTracks(parClip, 0);
    emit parClip.started();
}

void Animator::PlayClipsOfFlag(const QString& parName) {
    for (Clip* locClip : clips)
        if (locClip->flag == parName && locClip->when == GetBool(parName))
            Play(*locClip);
}

void Animator::Advance(int parLayer, double parSeconds) {
    if (!layers.contains(parLayer) || parSeconds <= 0)
        return;
    const Playing locBefore = layers[parLayer];
    Clip& locClip = *locBefore.clip;
    const double locTime = locBefore.time + parSeconds;
    const bool locIsAtEnd = locTime + 1e-6 >= locClip.duration;
    // Tracks and the listeners of cues may play another clip, or disable the animator.
    const auto locIsCurrent = [&] { return layers.value(parLayer, {}).playNumber == locBefore.playNumber; };

    ApplyTracks(locClip, locIsAtEnd ? locClip.duration : locTime);
    // Cues fire from the old time up to but excluding the new one: a step from 0.10 to 0.12 leaves
    // a cue at 0.12 to the next step, so it fires once. The last step takes all that remain.
    for (QObject* locPart : locClip.parts)
        if (const auto* locCue = qobject_cast<Cue*>(locPart);
            locCue && locCue->time >= locBefore.time && (locCue->time < locTime || locIsAtEnd) && locIsCurrent())
            emit onCue(locCue->name);
    if (!locIsCurrent())
        return;

    if (!locIsAtEnd || locClip.loops) {
        // Time past the end is dropped, and the tracks keep the start values they read in Play.
        layers[parLayer].time = locIsAtEnd ? 0 : locTime;
        return;
    }
    // Freed before the next clip plays, as that may take the same layer.
    layers.remove(parLayer);
    if (Clip* locNext = Find(locClip.next))
        Play(*locNext);
    emit locClip.finished();
}

} // namespace engine
