#include "match_view/board/OrbLayout.h"

namespace Kestrom {

void OrbLayout::PlaySteleAnimation() {
    StopSteleAnimation();
    if (steleAnimator)
        steleAnimator->SetBehaviourEnabled(true);
}

void OrbLayout::StopSteleAnimation() {
    if (steleAnimator)
        steleAnimator->SetBehaviourEnabled(false);
}

} // namespace Kestrom
