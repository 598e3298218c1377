/*
 * Adds a dot to the loading text at timed steps, and shows a queue number when progress is
 * reported.
 */
#include "ui/notices/WaitingPanels.h"

#include "engine/text/Format.h"
#include "engine/time/FrameLoop.h"

namespace Kestrom {

void LoadingDialog::OnEnable() {
    currentDotCount = 0;
    loadingDotText->SetText({});
}

void LoadingDialog::OnFrame() {
    const double locNow = engine::FrameLoop::Get().RealTime();
    if (locNow - timeSinceLastUpdate <= speed)
        return;
    // Wraps after dotCount: with 20, 19 becomes 20 and 20 becomes 0.
    currentDotCount = (*currentDotCount + 1) % (dotCount + 1);
    loadingDotText->SetText(QString(*currentDotCount, '.'));
    timeSinceLastUpdate = locNow;
}

void ConnectionQueueProgressLayout::Progress(int parIndex) {
    indexText->SetText(engine::Format("{0:N0}", parIndex));
    SetActive(true);
}

} // namespace Kestrom
