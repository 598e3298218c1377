/*
 * Implements the platform services for a Linux desktop, and the two steps a program needs around
 * them: checking for a display and quitting on a signal. MakeNativePlatform gathers the device, an
 * INI file of preferences and the stored credentials; analytics and purchases keep the defaults of
 * PlatformServices. The device collects its facts once, in its constructor, but looks for the
 * battery anew on each question. Termination travels from a signal handler through an event
 * descriptor into Qt's event loop.
 */
#include "engine/platform/IcmpEcho.h"
#include "engine/platform/PowerSupply.h"
#include "engine/platform/StoredCredentials.h"

#include <QCryptographicHash>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDesktopServices>
#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>
#include <QSettings>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QThread>
#include <csignal>
#include <sys/eventfd.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace engine {
namespace {

// At namespace scope because a signal handler can capture nothing. It has to hold the descriptor
// before the handlers are installed.
int terminationEvent = -1;

// Empty when the file can't be opened. Only the first 4096 bytes are read, so of a long
// /proc/cpuinfo just the beginning is searched for a model name.
QString ReadSystemFile(const QString& parPath) {
    QFile locFile(parPath);
    return locFile.open(QIODevice::ReadOnly) ? QString::fromUtf8(locFile.read(4096)).trimmed() : QString();
}

class IniPreferences : public Preferences {
public:
    explicit IniPreferences(const QString& parFile) : settings(parFile, QSettings::IniFormat) {}

    void SetString(const QString& parKey, const QString& parValue) override { settings.setValue(parKey, parValue); }
    void DeleteKey(const QString& parKey) override { settings.remove(parKey); }
    void Save() override { settings.sync(); }

private:
    std::optional<QString> Read(const QString& parKey) const override {
        return settings.contains(parKey) ? std::optional(settings.value(parKey).toString()) : std::nullopt;
    }

    QSettings settings;
};

class LinuxDevice : public Device {
public:
    LinuxDevice() {
        dataFolder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/quorin";
        // Needs a QGuiApplication with a screen, so the device can't be made before Qt has
        // started.
        const QScreen& locScreen = *QGuiApplication::primaryScreen();
        // The machine's id is hashed together with a prefix, so the result stays the same between
        // runs without showing the id itself. Memory is pages times page size, shifted to
        // megabytes: 4194304 pages of 4096 bytes give 16384. A logical density of 96 at a pixel
        // ratio of 2 gives a dpi of 192.
        facts = {
            .platformName = "LinuxPlayer",
            .operatingSystem = QSysInfo::prettyProductName(),
            .deviceModel = ReadSystemFile("/sys/class/dmi/id/product_name"),
            .deviceName = QSysInfo::machineHostName(),
            .deviceType = "Desktop",
            .deviceUniqueIdentifier =
                QCryptographicHash::hash("Quorin" + QSysInfo::machineUniqueId(), QCryptographicHash::Sha1).toHex(),
            .processorType =
                QRegularExpression("model name\\s*: (.*)").match(ReadSystemFile("/proc/cpuinfo")).captured(1),
            .processorCount = QThread::idealThreadCount(),
            .systemMemoryMegabytes = int(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) >> 20),
            .locale = QLocale::system(),
            .screenSize = locScreen.size() * locScreen.devicePixelRatio(),
            // The logical density: monitors misreport their size, and one that reports none would count as a phone.
            .dpi = std::max(locScreen.logicalDotsPerInch(), 96.0) * locScreen.devicePixelRatio(),
        };
    }

    bool HasBattery() const override { return !BatteryFolder().isEmpty(); }
    std::optional<BatteryState> Battery() const override {
        const QString locFolder = BatteryFolder();
        return locFolder.isEmpty() ? std::nullopt : ReadBattery(locFolder);
    }
    std::unique_ptr<Echo> Ping(const QString& parHost) override { return SendIcmpEcho(parHost); }

    void KeepScreenAwake() override {
        // The flag is set before the environment is looked at, so only the first call can send
        // anything, even if it found no session bus.
        if (std::exchange(isKeptAwake, true) || !qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"))
            return;
        const QString locService = "org.freedesktop.ScreenSaver";
        QDBusMessage locCall =
            QDBusMessage::createMethodCall(locService, "/org/freedesktop/ScreenSaver", locService, "Inhibit");
        // The reply is not waited for and its cookie not kept, so nothing here can lift the
        // inhibition again.
        QDBusConnection::sessionBus().send(locCall << "Quorin"
                                                   << "Playing");
    }

private:
    bool OpenInBrowser(const QUrl& parUrl) override { return QDesktopServices::openUrl(parUrl); }
    // Looked for on each call: a laptop's battery can be taken out and put back.
    static QString BatteryFolder() { return FindSystemBattery("/sys/class/power_supply"); }

    bool isKeptAwake = false;
};

} // namespace

PlatformServices MakeNativePlatform(bool parUsesKeychain) {
    // Made first, because the credentials file lies in the data folder that its constructor sets.
    const auto locDevice = std::make_shared<LinuxDevice>();
    const QString locSettings = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/quorin";
    return {std::make_shared<IniPreferences>(locSettings + "/preferences.ini"),
            std::make_shared<StoredCredentials>(locDevice->dataFolder + "/credentials.json", parUsesKeychain),
            locDevice};
}

QString FindDisplayProblem() {
    const QString locChosen = qEnvironmentVariable("QT_QPA_PLATFORM");
    // Only X11 is tested. Without a chosen Qt platform, a set WAYLAND_DISPLAY skips the test; with
    // one, anything but exactly "xcb" does, such as "offscreen".
    if (locChosen.isEmpty() ? !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") : locChosen != "xcb")
        return {};
    // A server without other clients resets when this connection closes, so a good one is kept open.
    static xcb_connection_t* const locConnection = xcb_connect(nullptr, nullptr);
    // xcb_connect returns an object even when it fails, so the error has to be asked for.
    return xcb_connection_has_error(locConnection) ? "no display to open a window on (check DISPLAY)" : QString();
}

void QuitOnTermination() {
    terminationEvent = eventfd(0, EFD_CLOEXEC);
    auto* locNotifier = new QSocketNotifier(terminationEvent, QSocketNotifier::Read, qApp);
    QObject::connect(locNotifier, &QSocketNotifier::activated, qApp, [locNotifier] {
        // Nobody reads the counter, so the descriptor stays readable and the notifier would fire
        // again and again.
        locNotifier->setEnabled(false);
        QCoreApplication::exit();
    });
    // A handler may interrupt the program anywhere, even inside an allocation, so it only writes
    // to the descriptor and leaves the quitting to the event loop.
    for (const int locSignal : {SIGINT, SIGTERM})
        std::signal(locSignal, [](int) { eventfd_write(terminationEvent, 1); });
}

} // namespace engine
