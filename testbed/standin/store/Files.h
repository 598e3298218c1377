#pragma once

#include <QString>

namespace standin {

/// Empty when there is no such file.
QByteArray ReadFile(const QString& parPath);
/// All or nothing, and readable by the user only. Throws when it cannot.
void WriteFile(const QString& parPath, const QByteArray& parContent);
/// The `;`-separated rows of a table in the resource folder, whatever its extension.
QList<QStringList> ReadTable(const QString& parResourceFolder, const QString& parName);

} // namespace standin
