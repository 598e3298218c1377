#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Plain files for the tools that people who build the game run. Each call that can fail answers with one line
// that names the file and the reason, and with an empty text when all went well.
namespace engine::files {

/// Without line ends; a last line break ends the last line rather than starting an empty one.
QString ReadLines(const QString& parPath, QStringList& parLines);
/// Replaces any file there. The folder must exist.
QString Write(const QString& parPath, const QByteArray& parContent);
/// With its parents.
QString MakeFolder(const QString& parPath);
bool Exists(const QString& parPath);
/// Replaces any file there.
QString Copy(const QString& parSource, const QString& parTarget);

} // namespace engine::files
