#pragma once

#include "engine/Service.h"

#include <QMap>
#include <QStringList>
#include <optional>

namespace engine {

/// The packaged files, by name: the path below the resource folder, without its extension. A name is only
/// ever looked up in the index, so one that came from a server cannot reach any other file.
class Resources : public Service<Resources> {
public:
    enum class Kind { TEXT, PICTURE, SOUND };

    /// Files of an earlier folder go before those of a later one.
    explicit Resources(const QStringList& parFolders);
    static QString PackagedFolder();

    bool Has(Kind parKind, const QString& parName) const { return !PathOf(parKind, parName).isEmpty(); }
    /// Empty for an unknown name.
    QString PathOf(Kind parKind, const QString& parName) const { return paths[int(parKind)].value(parName); }
    /// The full names below a folder, sorted.
    QStringList NamesIn(Kind parKind, const QString& parFolder) const;

    std::optional<QByteArray> LoadBytes(const QString& parName) const;
    std::optional<QString> LoadText(const QString& parName) const;

private:
    QMap<QString, QString> paths[3];
};

} // namespace engine
