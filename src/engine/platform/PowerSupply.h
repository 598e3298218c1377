#pragma once

#include "engine/platform/Platform.h"

// The Linux kernel's power-supply class: one folder per supply, each attribute in a small file of its own.
namespace engine {

/// The folder of the device's own battery among the supplies in the folder, empty when there is none. A mouse's or
/// a pad's battery does not count.
QString FindSystemBattery(const QString& parSuppliesFolder);
/// The battery's charge as the kernel tells it in its folder; none when it tells no level.
std::optional<BatteryState> ReadBattery(const QString& parBatteryFolder);

} // namespace engine
