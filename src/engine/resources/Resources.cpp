/*
 * Indexes the files of the given folders once, at construction, and serves them by name from then
 * on. There is one map per kind, chosen by extension, so a picture and a text may share a name.
 */
#include "engine/resources/Resources.h"

#include <QCoreApplication>
#include <QDirIterator>

namespace engine {
namespace {

// Expects lower case. Every extension not listed, and none at all, counts as text.
Resources::Kind KindOf(const QString& parExtension) {
    static const QStringList PICTURES{"svg", "png", "jpg"};
    static const QStringList SOUNDS{"wav", "ogg", "flac"};
    if (PICTURES.contains(parExtension))
        return Resources::Kind::PICTURE;
    return SOUNDS.contains(parExtension) ? Resources::Kind::SOUND : Resources::Kind::TEXT;
}

} // namespace

Resources::Resources(const QStringList& parFolders) {
    for (const QString& locFolder : parFolders) {
        const QString locRoot = QDir(locFolder).absolutePath();
        for (QDirIterator locFiles(locRoot, QDir::Files, QDirIterator::Subdirectories); locFiles.hasNext();) {
            const QFileInfo locFile = locFiles.nextFileInfo();
            const QString locExtension = locFile.suffix();
            // With the root "/r", the file "/r/ui/Icon.svg" loses three characters in front and
            // four at the end, and is named "ui/Icon".
            QString locName = locFile.filePath().mid(locRoot.size() + 1);
            locName.chop(locExtension.isEmpty() ? 0 : locExtension.size() + 1);
            auto& locPaths = paths[int(KindOf(locExtension.toLower()))];
            // Keeps the first path found, which gives earlier folders their precedence.
            if (!locPaths.contains(locName))
                locPaths.insert(locName, locFile.filePath());
        }
    }
}

QString Resources::PackagedFolder() {
    return QCoreApplication::applicationDirPath() + "/../share/quorin";
}

QStringList Resources::NamesIn(Kind parKind, const QString& parFolder) const {
    QStringList locNames = paths[int(parKind)].keys();
    // The added slash keeps the folder "ui" from matching "uikit/Icon". An empty folder keeps all
    // names.
    locNames.removeIf(
        [&](const QString& parName) { return !parFolder.isEmpty() && !parName.startsWith(parFolder + '/'); });
    return locNames;
}

std::optional<QByteArray> Resources::LoadBytes(const QString& parName) const {
    QFile locFile(PathOf(Kind::TEXT, parName));
    // An unknown name has an empty path and ends here, before any file is opened.
    if (locFile.fileName().isEmpty() || !locFile.open(QIODevice::ReadOnly))
        return std::nullopt;
    return locFile.readAll();
}

std::optional<QString> Resources::LoadText(const QString& parName) const {
    const auto locBytes = LoadBytes(parName);
    if (!locBytes)
        return std::nullopt;
    return QString::fromUtf8(locBytes->startsWith("\xEF\xBB\xBF") ? locBytes->mid(3) : *locBytes);
}

} // namespace engine
