/*
 * Reads and writes whole files, and splits the packaged tables into rows of text fields.
 */
#include "standin/store/Files.h"

#include <QDir>
#include <QSaveFile>

namespace standin {

QByteArray ReadFile(const QString& parPath) {
    QFile locFile(parPath);
    return locFile.open(QIODevice::ReadOnly) ? locFile.readAll() : QByteArray();
}

void WriteFile(const QString& parPath, const QByteArray& parContent) {
    QSaveFile locFile(parPath);
    // The order matters: the folder must exist before the file opens, and permissions are narrowed
    // before any content is written. Until `commit`, an existing file stays as it was.
    if (!QFileInfo(parPath).dir().mkpath(".") || !locFile.open(QIODevice::WriteOnly) ||
        !locFile.setPermissions(QFile::ReadOwner | QFile::WriteOwner) || locFile.write(parContent) < 0 ||
        !locFile.commit())
        throw std::runtime_error("cannot write " + parPath.toStdString());
}

QList<QStringList> ReadTable(const QString& parResourceFolder, const QString& parName) {
    QList<QStringList> locRows;
    // Only the first match is read; without one there are no rows.
    for (const QFileInfo& locFile : QDir(parResourceFolder).entryInfoList({parName + ".*"}, QDir::Files).mid(0, 1))
        for (const QString& locLine : QString(ReadFile(locFile.filePath())).split('\n', Qt::SkipEmptyParts))
            locRows.append(locLine.trimmed().split(';'));
    return locRows;
}

} // namespace standin
