#pragma once

#include <QHash>
#include <QSet>
#include <QStringList>

namespace Kestrom {

/// The texts of one language, read from its packaged files.
class LanguageDictionary {
public:
    static constexpr auto LANGUAGE_PATH = "Languages/";

    /// Drops all texts, and reads the files that every language has.
    void LoadLanguage(const QString& parLanguage, const QString& parPlatformName);
    /// Adds the texts of one more file, unless it is loaded already.
    void LoadFile(const QString& parFileName, const QString& parKeyPrefix = {});

    /// Null for a key without a text.
    const QString* Find(const QString& parKey) const;
    /// True the first time that it is asked about a key.
    bool IsFirstMiss(const QString& parKey);

    QString language;

private:
    void AddPlatformTags(const QString& parPlatformName);

    QHash<QString, QString> texts;
    /// The keys of the words for a computer, in the order of the files: a keyword's tag is replaced before those
    /// of the keywords after it.
    QStringList computerKeys;
    /// Each tag, such as "{click}", with the words for it on this platform.
    QList<std::pair<QString, QString>> platformTags;
    QStringList loadedFiles;
    QSet<QString> displayedWarnings;
};

} // namespace Kestrom
