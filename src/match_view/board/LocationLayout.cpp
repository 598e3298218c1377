/*
 * Shows a well's quorin as a sphere that grows to its saved scale while the count is above zero
 * and shrinks to nothing otherwise, once at creation and then on each count event.
 */
#include "match_view/board/LocationLayout.h"

#include "engine/tween/Steps.h"
#include "match/entities/Location.h"

using namespace engine;

namespace Kestrom {

void QuorinLocationLayout::OnCreate() {
    // Saved before the next line zeroes it, as later growth ends at this scale.
    savedSphereInnerScale = Require(quorinTransform, "quorin of a well").LocalScale();
    quorinTransform->SetLocalScale({});
    const QuorinLocation& locWell = Require(GetComponent<QuorinLocation>(Item()), "well");
    Subscribe(&locWell, &QuorinLocation::onQuorinUpdateEvent, this, &QuorinLocationLayout::UpdateDisplay);
    UpdateDisplay(locWell.GetQuorinCount());
}

void QuorinLocationLayout::UpdateDisplay(int parQuorinCount) {
    sequence.Kill();
    sequence = tween::Scale(quorinTransform, parQuorinCount > 0 ? savedSphereInnerScale : QVector3D(), 0.5)
                   .SetEase(QEasingCurve::OutSine);
}

} // namespace Kestrom
