/*
 * Reads and writes whole files in memory. Failures become a sentence made by Problem, and Copy
 * ends in Write, so it keeps the same folder check and the same all-or-nothing replacement.
 */
#include "engine/platform/DataFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace engine::files {
namespace {

QString Problem(const QString& parWhat, const QString& parPath, const QString& parReason) {
    // All three texts are filled in at once, so a "%1" within a path stays as it is.
    return QString("Cannot %1 %2: %3").arg(parWhat, QDir::cleanPath(parPath), parReason);
}

} // namespace

QString ReadLines(const QString& parPath, QStringList& parLines) {
    QFile locFile(parPath);
    if (!QFileInfo(parPath).isFile())
        return Problem("read", parPath, QFileInfo::exists(parPath) ? "it is not a file" : "there is no such file");
    if (!locFile.open(QIODevice::ReadOnly))
        return Problem("read", parPath, locFile.errorString());
    QString locText = QString::fromUtf8(locFile.readAll());
    locText.replace("\r\n", "\n");
    // "a\r\nb\n" gives "a" and "b", and "a\n\n" gives "a" and an empty line. An empty file and a
    // lone line break both give no lines.
    if (locText.endsWith('\n'))
        locText.chop(1);
    parLines = locText.isEmpty() ? QStringList() : locText.split('\n');
    return {};
}

QString Write(const QString& parPath, const QByteArray& parContent) {
    if (!QFileInfo(parPath).dir().exists())
        return Problem("write", parPath, "its folder does not exist");
    QSaveFile locFile(parPath);
    // The content goes to a temporary file that takes the target's place only on commit; a failure
    // before that leaves the old file whole.
    if (!locFile.open(QIODevice::WriteOnly) || locFile.write(parContent) != parContent.size() || !locFile.commit())
        return Problem("write", parPath, locFile.errorString());
    return {};
}

QString MakeFolder(const QString& parPath) {
    if (QFileInfo(parPath).isDir() || QDir().mkpath(parPath))
        return {};
    // Climbs to the nearest ancestor that exists, to name the cause: for "/a/b/c" where "/a/b" is
    // a file, it stops at "/a/b".
    QFileInfo locInTheWay(QDir::cleanPath(QFileInfo(parPath).absoluteFilePath()));
    while (!locInTheWay.exists() && !locInTheWay.isRoot())
        locInTheWay = QFileInfo(locInTheWay.absolutePath());
    return Problem("make the folder", parPath,
                   locInTheWay.isDir() ? "it is not allowed" : locInTheWay.filePath() + " is a file");
}

bool Exists(const QString& parPath) {
    return QFileInfo::exists(parPath);
}

QString Copy(const QString& parSource, const QString& parTarget) {
    QFile locSource(parSource);
    if (!locSource.open(QIODevice::ReadOnly))
        return Problem("read", parSource, locSource.errorString());
    return Write(parTarget, locSource.readAll());
}

} // namespace engine::files
