#pragma once

#include "Children.h"
#include "app/ApplicationManager.h"
#include "drive/Driver.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace bench {

/// The client that the benchmarks run in.
inline drive::Driver* driver = nullptr;

/// Runs the benchmarks once a client without sound has loaded its main scene.
/// `parPrepare` may change the configuration, and write into the temporary folder that it is given.
inline int RunWithClient(int parCount, char** parArguments,
                         const std::function<void(Kestrom::Configuration&, const QString&)>& parPrepare = {},
                         bool parHasWindow = false) {
    const QTemporaryDir locHome;
    for (const char* locVariable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME"})
        qputenv(locVariable, locHome.path().toUtf8());
    if (!parHasWindow) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QT_QUICK_BACKEND", "software");
    }
    benchmark::Initialize(&parCount, parArguments);
    engine::Application locApplication(parCount, parArguments);
    engine::Log::SetInfoPrinted(false);

    Kestrom::Configuration locConfiguration;
    locConfiguration.Set("credentialStore", "file");
    if (parPrepare)
        parPrepare(locConfiguration, locHome.filePath("content"));
    engine::EngineSetup locSetup = Kestrom::Client::NativeSetup(locConfiguration);
    locSetup.audio = engine::Audio::Output::NONE;
    drive::Driver locDriver(locConfiguration, locSetup, {.size = {1280, 720}});
    driver = &locDriver;
    locDriver.Start();
    if (!locDriver.WaitFor([] { return Kestrom::ApplicationManager::dataManager != nullptr; }, 120))
        return 1;
    // The main scene is still being built and faded in: that must not be measured with the first runs.
    locDriver.Wait(5);
    benchmark::AddCustomContext("renderer", RendererName());
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}

} // namespace bench
