#pragma once

#include <QMap>
#include <QString>

namespace Kestrom {

/// The settings of the configuration file, over their defaults. docs/configuration.md lists the keys.
class Configuration {
public:
    Configuration();

    /// Throws an `engine::Failure` whose text is one clear line about the file.
    static Configuration Load(const QString& parFile);
    /// The one that the running client was started with.
    static Configuration& Current();
    static QString ProgramVersion();

    /// Throws an `engine::Failure` when the value does not fit the key. An unknown key is only logged.
    void Set(const QString& parKey, const QString& parValue);

    QString Text(const QString& parKey) const { return values.value(parKey); }
    int Number(const QString& parKey) const { return Text(parKey).toInt(); }
    bool Flag(const QString& parKey) const { return Text(parKey).compare("true", Qt::CaseInsensitive) == 0; }

private:
    QMap<QString, QString> values;
    /// Relative paths count from here.
    QString folder = ".";
};

} // namespace Kestrom
