/*
 * Finds the system's battery among the kernel's power supplies and turns its text attributes into
 * a BatteryState. Both functions read through one helper, for which a missing attribute and an
 * empty one are the same.
 */
#include "engine/platform/PowerSupply.h"

#include <QDir>
#include <QFile>

namespace engine {
namespace {

// Trimmed because the kernel ends a value with a line break, which would spoil the comparisons
// below.
QString ReadAttribute(const QString& parFolder, const QString& parName) {
    QFile locFile(parFolder + "/" + parName);
    return locFile.open(QIODevice::ReadOnly) ? QString::fromUtf8(locFile.read(256)).trimmed() : QString();
}

} // namespace

QString FindSystemBattery(const QString& parSuppliesFolder) {
    const QDir locSupplies(parSuppliesFolder);
    // Sorted by name, so of two batteries BAT0 is chosen before BAT1 on every call.
    for (const QString& locName : locSupplies.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QString locFolder = locSupplies.filePath(locName);
        // A peripheral's battery says so in its scope; the system's says "System" or nothing.
        if (ReadAttribute(locFolder, "type") == "Battery" && ReadAttribute(locFolder, "scope") != "Device")
            return locFolder;
    }
    return {};
}

std::optional<BatteryState> ReadBattery(const QString& parBatteryFolder) {
    bool locIsNumber = false;
    const int locCapacity = ReadAttribute(parBatteryFolder, "capacity").toInt(&locIsNumber);
    if (!locIsNumber || locCapacity < 0 || locCapacity > 100)
        return std::nullopt;
    const QString locStatus = ReadAttribute(parBatteryFolder, "status");
    // Any other text, "Not charging" or an unreadable status included, counts as discharging.
    const BatteryState::Status locState = locStatus == "Full"       ? BatteryState::Status::FULL
                                          : locStatus == "Charging" ? BatteryState::Status::CHARGING
                                                                    : BatteryState::Status::DISCHARGING;
    return BatteryState{locCapacity / 100.0, locState};
}

} // namespace engine
