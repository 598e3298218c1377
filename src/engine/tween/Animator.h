#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/tween/Clip.h"

namespace engine {

/// Plays the clips of a scene file when C++ names a trigger or sets a flag. Disabling it stops everything and
/// clears the flags; each activation starts again from `entry`. A trigger given while it is inactive waits.
class Animator : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_CLASSINFO("DefaultProperty", "clips")

    LIST(engine::Clip, clips);
    FIELD(QString, entry);
    FIELD(double, speed, 1);
    /// For bindings: `animator.flags.Open === true`.
    SHOWN(QVariantMap, flags);

public:
    Q_INVOKABLE void SetTrigger(const QString& parName);
    /// Withdraws a trigger that is still waiting.
    void ResetTrigger(const QString& parName) { waitingTriggers.removeAll(parName); }
    Q_INVOKABLE void SetBool(const QString& parName, bool parValue);
    bool GetBool(const QString& parName) const { return flags->value(parName).toBool(); }

    bool IsPlaying(const QString& parClipName) const;
    /// In seconds at speed 1; zero for an unknown clip.
    double LengthOf(const QString& parClipName) const;

signals:
    void onCue(const QString& parName);
    /// For a scene file that answers a trigger in a way of its own.
    void triggered(const QString& name);

protected:
    void OnEnable() override;
    void OnLateFrame() override;
    void OnDisable() override;

private:
    struct Playing {
        Clip* clip;
        double time;
        quint64 playNumber;
    };

    Clip* Find(const QString& parName) const;
    void Play(Clip& parClip);
    void PlayClipsOfFlag(const QString& parName);
    void Advance(int parLayer, double parSeconds);

    QMap<int, Playing> layers;
    QStringList waitingTriggers;
    quint64 playCount = 0;
    bool isRunning = false;
};

} // namespace engine
