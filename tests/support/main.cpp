#include "engine/Engine.h"
#include "engine/log/Log.h"

#include <QHashFunctions>
#include <QTemporaryDir>
#include <gmock/gmock.h>

// Font, graphics and keyring libraries keep caches that they never free.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\nleak:libdbus\nleak:_dri.so\nleak:libsecret\nleak:libglib\nleak:libgobject\nleak:"
           "libgio\n";
}

int main(int argc, char** argv) {
    // A seeded test is run again as it ran: the order of hashed containers is the same in every process.
    QHashSeed::setDeterministicGlobalSeed();
    // No display, unless one is asked for in order to look at pictures.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QT_QUICK_BACKEND", "software");
    }
    const QTemporaryDir locHome;
    for (const char* locVariable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"})
        qputenv(locVariable, locHome.path().toUtf8());
    qputenv("QML_DISABLE_DISK_CACHE", engine::IS_DEBUG_BUILD ? "1" : "0");

    testing::InitGoogleMock(&argc, argv);
    engine::Application locApplication(argc, argv);
    engine::Log::SetInfoPrinted(qEnvironmentVariableIsSet("QUORIN_VERBOSE"));
    return RUN_ALL_TESTS();
}
