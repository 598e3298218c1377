#include "economy/events/EventBanners.h"

#include "data/localisation/Localise.h"
#include "engine/time/FrameLoop.h"

namespace Kestrom {

void EventPanelLayout::RefreshEventEnd(qint64 parEndTime) {
    const qint64 locNow = engine::FrameLoop::Get().WallClock().toMSecsSinceEpoch();
    const qint64 locMinutes = (std::max(parEndTime, locNow) - locNow) / 60'000;
    eventCountdownText =
        parEndTime > 0 ? Localise("MAINMENU_BUTTON_EVENT_END_TIME", locMinutes / 60, locMinutes % 60) : QString();
}

void EventPanelLayout::ShowEventTag() {
    if (eventTagSprite.isEmpty())
        return engine::Log::Warning("Trying to show event tag for event that has none specified");
    button->SetSprite(eventTagSprite);
}

} // namespace Kestrom
