#pragma once

#include "engine/Service.h"
#include "engine/platform/PurchaseService.h"

#include <QLocale>
#include <QSize>
#include <QUrl>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>

// What the game needs of the device. A port implements these in this folder; a test replaces them.
namespace engine {

/// Small device-wide values. One that is missing or of another type reads as the default.
class Preferences {
public:
    virtual ~Preferences() = default;

    bool HasKey(const QString& parKey) const { return Read(parKey).has_value(); }
    int GetInt(const QString& parKey, int parDefault = 0) const;
    double GetFloat(const QString& parKey, double parDefault = 0) const;
    QString GetString(const QString& parKey, const QString& parDefault = {}) const {
        return Read(parKey).value_or(parDefault);
    }
    void SetInt(const QString& parKey, int parValue) { SetString(parKey, QString::number(parValue)); }
    void SetFloat(const QString& parKey, double parValue) { SetString(parKey, QString::number(parValue, 'g', 15)); }

    virtual void SetString(const QString& parKey, const QString& parValue) = 0;
    virtual void DeleteKey(const QString& parKey) = 0;
    /// Changes are also saved by themselves, a little later.
    virtual void Save() = 0;

private:
    virtual std::optional<QString> Read(const QString& parKey) const = 0;
};

/// Protected storage for login tokens.
class Credentials {
public:
    virtual ~Credentials() = default;

    /// Empty when there is none.
    virtual QString Read(const QString& parKey) = 0;
    /// False when it could not be stored.
    virtual bool Write(const QString& parKey, const QString& parSecret) = 0;
    virtual void Delete(const QString& parKey) = 0;
};

struct DeviceFacts {
    QString platformName;
    QString operatingSystem;
    QString deviceModel;
    QString deviceName;
    QString deviceType;
    /// Stable, and particular to this game.
    QString deviceUniqueIdentifier;
    QString processorType;
    int processorCount = 0;
    int systemMemoryMegabytes = 0;
    QLocale locale;
    /// In device pixels.
    QSize screenSize;
    double dpi = 0;
};

struct BatteryState {
    enum class Status { DISCHARGING, CHARGING, FULL };

    /// From 0 to 1.
    double level;
    Status status;
};

/// One ICMP echo request in flight.
class Echo {
public:
    virtual ~Echo() = default;
    /// The round trip in milliseconds, once the answer has come.
    virtual std::optional<int> RoundTrip() = 0;
};

class Device {
public:
    virtual ~Device() = default;

    /// False where the device runs on no battery of its own.
    virtual bool HasBattery() const { return false; }
    /// None when the system does not answer.
    virtual std::optional<BatteryState> Battery() const { return std::nullopt; }
    /// Null where the system lets us send none.
    virtual std::unique_ptr<Echo> Ping(const QString&) { return nullptr; }
    virtual void KeepScreenAwake() {}
    /// Opens http and https links in the browser, and refuses any other with a warning. When no browser opens,
    /// `onLinkNotOpened` is told the link, so that the player can still be shown where the page is.
    void OpenLink(const QString& parLink);

    std::function<void(const QString& parLink)> onLinkNotOpened;

    DeviceFacts facts;
    /// Where the game may write files of its own.
    QString dataFolder;

private:
    /// False when no browser could be started.
    virtual bool OpenInBrowser(const QUrl& parUrl) = 0;
};

class Analytics;
/// Writes the events to the log, and sends them nowhere.
std::shared_ptr<Analytics> MakeLocalAnalytics();

struct PlatformServices {
    std::shared_ptr<Preferences> preferences;
    std::shared_ptr<Credentials> credentials;
    std::shared_ptr<Device> device;
    std::shared_ptr<Analytics> analytics = MakeLocalAnalytics();
    std::shared_ptr<PurchaseService> purchases = MakeDesktopPurchases();
};

class Platform : public PlatformServices, public Service<Platform> {
public:
    explicit Platform(PlatformServices parServices) : PlatformServices(std::move(parServices)) {}
};

inline Preferences& Prefs() {
    return *Platform::Get().preferences;
}

inline Device& ThisDevice() {
    return *Platform::Get().device;
}

/// The services of the system that the game was built for.
PlatformServices MakeNativePlatform(bool parUsesKeychain);
/// Why no window can be opened; empty when one can. Asked before Qt starts, because Qt would abort.
QString FindDisplayProblem();
/// Lets the system's requests to end the program quit it in good order.
void QuitOnTermination();

} // namespace engine
