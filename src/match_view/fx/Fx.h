#pragma once

#include "engine/tween/Tween.h"
#include "engine/world/WorldNode.h"

namespace Kestrom {

class FxManager;

/// Something seen or heard during a match. It is made from a template, played once, and removes itself.
class Fx : public engine::WorldNode {
    Q_OBJECT
    QML_ANONYMOUS

    /// What most effects answer from `Play`.
    FIELD(double, duration);
    /// Above zero, the effect stops holding back the end of a turn after this long, and plays on.
    FIELD(double, endTurnDuration);
    LINK(engine::WorldNode, target);

public:
    /// Starts the effect, and answers the seconds that the next line of the match waits.
    virtual double Play() = 0;
    /// `Play`, except that an effect which fails is removed: it would never ask for its stop.
    double PlayOrVanish();
    /// For an effect that is only hidden, not destroyed, once it is complete.
    void Play(bool parIsNotDestroyedAfterPlay);
    /// The effect completes on its next frame.
    virtual void Stop() { isCompleted = true; }

    /// A step that swings a camera. Swings add up, so that overlapping ones leave it where it was.
    static engine::Tween SwingCamera(engine::WorldNode* parCamera,
                                     const std::function<engine::Tween(QQuickItem*)>& parMakeSwing);
    static engine::Tween ShakeCamera(engine::WorldNode* parCamera, double parSeconds, double parStrength,
                                     int parVibrato);

protected:
    void OnFrame() override;
    void OnDisable() override { CompleteFx(); }

    engine::WorldNode& Target() const { return engine::Require(target, "target of an effect"); }
    template <class T>
    T& OnTarget() const {
        return engine::Require(engine::GetComponent<T>(&Target()), T::staticMetaObject.className());
    }
    /// The target itself, unless it has a part that hovers.
    engine::WorldNode& AnchorOfTarget() const;
    void AttachFxToTokenAnchor();
    /// Moves below `parParent`, or out into the world, without changing place.
    void AttachTo(QQuickItem* parParent);
    /// Stops after so many seconds of game time.
    void StopAfter(double parSeconds);
    /// The same on the camera of the effect's world.
    engine::Tween SwingCamera(const std::function<engine::Tween(QQuickItem*)>& parMakeSwing);
    engine::Tween ShakeCamera(double parSeconds, double parStrength, int parVibrato);
    /// What stands on the board for the card that is the target.
    engine::WorldNode& TokenOfTarget() const;

    static void PlaySound(const QString& parClip);
    static void PlayRandomSound(const QStringList& parClips);

private:
    friend class FxManager;

    void CompleteFx();
    void UnregisterFromFxManager();

    QPointer<FxManager> manager;
    bool isNotDestoyedAfterPlay = false;
    bool isCompleted = false;
    double startTime = 0;
};

} // namespace Kestrom
