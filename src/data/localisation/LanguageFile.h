#pragma once

#include <QList>
#include <QString>

namespace Kestrom {

/// One "key;text" line of a language file, with its escapes resolved.
struct LanguageEntry {
    QString key;
    QString text;
};

/// The entries in the file's order. An escape that means nothing stays as it is written.
QList<LanguageEntry> ReadLanguageFile(QString parContent);

} // namespace Kestrom
