/*
 * Gives nodes a random pose, a tilt that follows sideways movement, or a delayed part, each set
 * going by being enabled. The first two act on the nearest `WorldNode` found from their item
 * upwards and fail if there is none. The tilt is a routine without an end of its own that works in
 * rounds of a few frames.
 */
#include "match_view/fx/FxBehaviours.h"

#include "engine/time/FrameLoop.h"
#include "engine/time/Random.h"
#include "engine/world/WorldNode.h"

#include <numeric>

using namespace engine;

namespace Kestrom {
namespace {

WorldNode& NodeOf(const Behaviour& parBehaviour) {
    return Require(GetComponentInParent<WorldNode>(parBehaviour.Item()), "world node");
}

} // namespace

void RandomRotationFx::OnEnable() {
    WorldNode& locNode = NodeOf(*this);
    // The turn about x is kept; only y and z are drawn anew.
    locNode.SetLocalEulerAngles(QVector3D(locNode.LocalEulerAngles().x(), random::Range(yClampMin, yClampMax),
                                          random::Range(zClampMin, zClampMax)));
    // Replaces the whole scale, so any other size the node had is lost.
    if (isScalableFx)
        locNode.SetLocalScale(QVector3D(random::Range(-10, 10) <= 0 ? -1 : 1, 1, 1));
}

Routine RotationBySpeedScriptBis::Tilt() {
    WorldNode& locCard = NodeOf(*this);
    // From where the card is now: what is left of an earlier drag would jerk it.
    distances.clear();
    float locOldX = locCard.Position().x();
    QQuaternion locPrevious = locCard.LocalRotation();
    // At least one frame per round: with none, the loop would never reach its `co_await` and would
    // not give control back.
    for (const int locFrames = std::max(smoothingFrameCount, 1);;) {
        const double locMean =
            std::reduce(distances.begin(), distances.end(), 0.0) / std::max<qsizetype>(distances.size(), 1);
        QVector3D locAngles = locCard.LocalEulerAngles();
        // Moving right tilts towards negative z. With the default fields, a mean of 0.05 per frame
        // gives -3, and frames of 0.02 seconds make that -3 * 0.02 * 3 * 10, or -1.8 degrees. The
        // clamp applies before the scaling by time.
        locAngles.setZ(std::clamp(-locMean * rotationValue, -90.0, 90.0) * FrameLoop::Get().DeltaTime() * locFrames *
                       rotationSpeedFactor);
        const QQuaternion locAimed = QQuaternion::fromEulerAngles(locAngles);
        for (int locFrame = 0; locFrame < locFrames; ++locFrame) {
            const float locX = locCard.Position().x();
            distances.append(locX - std::exchange(locOldX, locX));
            if (distances.size() > distanceTabLength)
                distances.removeFirst();
            // Three frames blend at 0, 1/3 and 2/3; the aim itself is reached on the first frame
            // of the next round, which starts from it.
            locCard.SetLocalRotation(QQuaternion::slerp(locPrevious, locAimed, float(locFrame) / locFrames));
            co_await NextFrame{};
        }
        locPrevious = locAimed;
    }
}

void SyncSoundAndFx::OnEnable() {
    SetActive(fXObject, false);
    StartTimer(syncFxDelay, [this] { SetActive(fXObject, true); });
}

} // namespace Kestrom
