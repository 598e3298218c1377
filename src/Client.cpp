/*
 * Prepares the process for the game and starts the first scene. The log mask is set during static
 * initialisation, before main. NativeSetup turns the settings into the EngineSetup that the
 * constructor takes; the constructor then publishes the settings, loads fonts and fills the
 * message table, so that all of this is in place when Start loads a scene or a developer tool.
 */
#include "Client.h"

#include "Messages.h"
#include "app/dev/DevTools.h"
#include "app/screens/QuorinSceneManager.h"
#include "engine/platform/Platform.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Stage.h"
#include "link/net/Secrets.h"

#include <QDirIterator>
#include <QFontDatabase>
#include <QQmlExtensionPlugin>

// The plugins are linked statically, so these references keep the linker from dropping them.
// Without its line a QML module would not be registered and its import would fail at run time.
Q_IMPORT_QML_PLUGIN(Quorin_EnginePlugin)
Q_IMPORT_QML_PLUGIN(Quorin_LinkPlugin)
Q_IMPORT_QML_PLUGIN(Quorin_DataPlugin)
Q_IMPORT_QML_PLUGIN(Quorin_UiPlugin)
Q_IMPORT_QML_PLUGIN(Quorin_MatchPlugin)
Q_IMPORT_QML_PLUGIN(Quorin_MatchViewPlugin)
Q_IMPORT_QML_PLUGIN(Quorin_CollectionPlugin)
Q_IMPORT_QML_PLUGIN(Quorin_ModesPlugin)
Q_IMPORT_QML_PLUGIN(Quorin_EconomyPlugin)
Q_IMPORT_QML_PLUGIN(Quorin_HomePlugin)
Q_IMPORT_QML_PLUGIN(Quorin_SignInPlugin)
Q_IMPORT_QML_PLUGIN(Quorin_AppPlugin)

namespace Kestrom {
namespace {

// Before any thread that may log exists.
void MaskLog() {
    engine::Log::SetMask(MaskSecrets);
}
Q_CONSTRUCTOR_FUNCTION(MaskLog)

// The faces made at build time (the title face with lining figures first), once for every client of the process.
void LoadPackagedFonts() {
    static bool isLoaded = false;
    // The exchange marks the fonts as loaded before the attempt, so a second Client returns here
    // and a failed load is not retried.
    if (std::exchange(isLoaded, true))
        return;
    const QString locFolder = engine::Resources::PackagedFolder() + "/fonts";
    int locLoaded = 0;
    // Subfolders are not searched. A missing folder gives no iterations and ends in the warning
    // below. addApplicationFont returns -1 on failure and needs an existing QGuiApplication.
    for (QDirIterator locFiles(locFolder, {"*.ttf"}, QDir::Files); locFiles.hasNext();)
        if (const QString locFile = locFiles.next(); QFontDatabase::addApplicationFont(locFile) >= 0)
            ++locLoaded;
        else
            engine::Log::Warning("The font " + locFile + " could not be loaded");
    // The system would draw the titles in some other face.
    if (locLoaded == 0)
        engine::Log::Warning("No font was found in " + locFolder);
}

} // namespace

// The engine is constructed before this body runs, so its constructor cannot see parConfiguration
// through Configuration::Current().
Client::Client(const Configuration& parConfiguration, const engine::EngineSetup& parSetup) : gameEngine(parSetup) {
    Configuration::Current() = parConfiguration;
    LoadPackagedFonts();
    RegisterMessages(messages);
    if (parConfiguration.Text("purchaseService") == "sandbox")
        engine::Platform::Get().purchases = engine::MakeSandboxPurchases();
    engine::Stage::Get().setTitle("Quorin");
}

engine::EngineSetup Client::NativeSetup(const Configuration& parConfiguration) {
    QStringList locFolders{parConfiguration.Text("resources"), engine::Resources::PackagedFolder()};
    // "resources" has no default, and an unset one would stand here as an empty folder name. When
    // set, it comes before the packaged folder.
    locFolders.removeAll(QString());
    return {engine::MakeNativePlatform(parConfiguration.Text("credentialStore") == "keychain"), locFolders};
}

void Client::Start(const QString& parTool) {
    if (Configuration::Current().Flag("isInDebugMode"))
        DevTools::AddScreenshotKey();
    // A tool replaces the game: the loading scene is not requested at all.
    if (!parTool.isEmpty())
        return DevTools::Start(parTool);
    engine::Scenes::Get().Load(QuorinSceneManager::SCENE_QUORIN_LOADING, engine::Scenes::Mode::SINGLE);
}

} // namespace Kestrom
