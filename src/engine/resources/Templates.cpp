/*
 * Indexes the embedded QML files by base name and compiles each when first asked for, keeping the
 * component for later calls.
 */
#include "engine/resources/Templates.h"

#include "engine/log/Log.h"

#include <QDirIterator>

namespace engine {

Templates::Templates() {
    qml.addImportPath(":/qml");
    for (QDirIterator locFiles(":/qml", {"*.qml"}, QDir::Files, QDirIterator::Subdirectories); locFiles.hasNext();) {
        const QFileInfo locFile = locFiles.nextFileInfo();
        if (paths.contains(locFile.baseName()))
            Log::Error("Two QML files are named " + locFile.fileName());
        paths.insert(locFile.baseName(), locFile.filePath());
    }
}

QQmlComponent* Templates::Open(const QString& parName, QQmlComponent::CompilationMode parMode) {
    // "shores/Reef" is looked up as "Reef", then the path must end in "/shores/Reef.qml". An
    // unknown name yields an empty path and fails too.
    const QString locPath = paths.value(parName.section('/', -1));
    if (!locPath.endsWith('/' + parName + ".qml"))
        return nullptr;
    QQmlComponent*& locComponent = opened[locPath];
    // A synchronous caller can't use a component that is still loading, so a new one takes its
    // place; the engine owns both.
    if (!locComponent || (locComponent->isLoading() && parMode == QQmlComponent::PreferSynchronous))
        locComponent = new QQmlComponent(&qml, QUrl("qrc" + locPath), parMode, &qml);
    return locComponent;
}

} // namespace engine
