/*
 * Replaces the engine's preferences, credentials and device with ones held in memory, so that a
 * test touches nothing of the machine's own. The public fields work both ways: a test sets what
 * the engine will find and reads what it left behind.
 */
#pragma once

#include "engine/platform/Platform.h"

#include <QMap>

namespace test {

struct MemoryPreferences : engine::Preferences {
    void SetString(const QString& parKey, const QString& parValue) override { values[parKey] = parValue; }
    void DeleteKey(const QString& parKey) override { values.remove(parKey); }
    void Save() override {}
    std::optional<QString> Read(const QString& parKey) const override {
        // A key stored with an empty string is still found; only a missing key gives no value.
        return values.contains(parKey) ? std::optional(values[parKey]) : std::nullopt;
    }

    QMap<QString, QString> values;
};

struct MemoryCredentials : engine::Credentials {
    // Unlike the preferences above, a missing key and an empty secret read the same here.
    QString Read(const QString& parKey) override { return values.value(parKey); }
    bool Write(const QString& parKey, const QString& parSecret) override {
        values[parKey] = parSecret;
        return true;
    }
    void Delete(const QString& parKey) override { values.remove(parKey); }

    QMap<QString, QString> values;
};

struct FakeDevice : engine::Device {
    struct FixedEcho : engine::Echo {
        std::optional<int> RoundTrip() override { return milliseconds; }
        std::optional<int> milliseconds;
    };

    FakeDevice() {
        // Fixed facts keep the tests from depending on the machine that runs them.
        facts = {.platformName = "LinuxPlayer",
                 .deviceType = "Desktop",
                 .systemMemoryMegabytes = 8192,
                 .locale = QLocale(QLocale::English)};
    }

    bool HasBattery() const override { return hasBattery; }
    std::optional<engine::BatteryState> Battery() const override { return battery; }
    std::unique_ptr<engine::Echo> Ping(const QString& parHost) override {
        if (!pings.contains(parHost))
            return nullptr;
        auto locEcho = std::make_unique<FixedEcho>();
        // The value is copied now, so changing `pings` later does not alter an echo already handed
        // out.
        locEcho->milliseconds = pings[parHost];
        return locEcho;
    }
    bool OpenInBrowser(const QUrl& parUrl) override {
        if (!hasBrowser)
            return false;
        openedLinks.append(parUrl.toString());
        return true;
    }

    bool hasBattery = false;
    std::optional<engine::BatteryState> battery;
    /// A host without a value never answers; one that is not listed cannot be pinged.
    QMap<QString, std::optional<int>> pings;
    QStringList openedLinks;
    bool hasBrowser = true;
};

} // namespace test
