/*
 * Writes the smoothed frame time and its rate: 0.02 seconds reads "20.0 ms (50 fps)", and zero
 * gives a rate of 0.
 */
#include "ui/visual/DisplayFramePerSec.h"

#include "engine/time/FrameLoop.h"

namespace Kestrom {

void DisplayFramePerSec::OnFrame() {
    deltaTime += (engine::FrameLoop::Get().DeltaTime() - deltaTime) * 0.1;
    const double locRate = deltaTime > 0 ? 1 / deltaTime : 0;
    text = QString("%1 ms (%2 fps)").arg(deltaTime * 1000, 0, 'f', 1).arg(locRate, 0, 'f', 0);
}

} // namespace Kestrom
