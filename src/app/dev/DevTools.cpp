#include "app/dev/DevTools.h"

#include "app/Configuration.h"
#include "app/dev/HiResScreenShots.h"
#include "app/screens/QuorinSceneManager.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Stage.h"

namespace Kestrom::DevTools {
namespace {

const QMap<QString, QString>& ScenesByName() {
    static const QMap<QString, QString> SCENES{
        {"card-export", "cardExport"}, {"input-analysis", "inputAnalysis"}, {"pointer-test", "pointerTest"}};
    return SCENES;
}

} // namespace

QStringList Names() {
    return ScenesByName().keys();
}

void Start(const QString& parName) {
    const QString locScene = ScenesByName().value(parName);
    if (locScene.isEmpty())
        throw engine::Failure("No developer tool is called " + parName);
    Configuration::Current().Set("isSoftInitialised", "true");
    // The tool needs the catalogue and the texts of the main scene, and a single load drops whatever is asked
    // after it until it is done: so the tool's scene is asked for once that one is there.
    const auto locMain =
        engine::Scenes::Get().Load(QuorinSceneManager::SCENE_QUORIN_OUTGAME, engine::Scenes::Mode::SINGLE);
    auto* locWatch = new QObject(&engine::Stage::Get());
    QObject::connect(&engine::FrameLoop::Get(), &engine::FrameLoop::onFrame, locWatch, [locMain, locScene, locWatch] {
        if (!locMain->isDone)
            return;
        if (locMain->root)
            engine::Scenes::Get().Load(locScene, engine::Scenes::Mode::ADDITIVE);
        locWatch->deleteLater();
    });
}

void AddScreenshotKey() {
    engine::AddComponent<HiResScreenShots>(engine::Stage::Get().Canvas());
}

} // namespace Kestrom::DevTools
