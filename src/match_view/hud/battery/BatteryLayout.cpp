/*
 * Polls the device's battery for as long as its routine runs and copies the result into the
 * gauge's shown values.
 */
#include "match_view/hud/battery/BatteryLayout.h"

#include "engine/platform/Platform.h"

namespace Kestrom {

void BatteryLayout::GetBatteryInfo(int& parState, double& parLevel) {
    // Both outputs get their fallback first, so the early return still leaves them set.
    parState = STATE_UNPLUGGED;
    parLevel = 0.5;
    const std::optional<engine::BatteryState> locBattery = engine::ThisDevice().Battery();
    // Written as a negated range test so that NaN is rejected too; a level of 1.2 also falls back
    // to 0.5.
    if (!locBattery || !(locBattery->level >= 0 && locBattery->level <= 1))
        return;
    parLevel = locBattery->level;
    if (locBattery->status == engine::BatteryState::Status::FULL)
        parState = STATE_FULL;
    else if (locBattery->status == engine::BatteryState::Status::CHARGING)
        parState = STATE_CHARGING;
}

void BatteryLayout::OnEnable() {
    StartRoutine(Refresh());
}

engine::Routine BatteryLayout::Refresh() {
    while (true) {
        hasBattery = engine::ThisDevice().HasBattery();
        int locState = STATE_UNPLUGGED;
        double locLevel = 0.5;
        GetBatteryInfo(locState, locLevel);
        // A full battery hides the symbol even on the charger.
        engine::SetActive(statusImage, locState == STATE_CHARGING);
        fillAmount = locLevel;
        co_await engine::Seconds{REFRESH_PERIOD};
    }
}

} // namespace Kestrom
