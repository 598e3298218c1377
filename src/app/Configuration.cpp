/*
 * Holds the client's settings as text, checked against a table of known keys. A Configuration
 * starts with the defaults; Load then passes each key=value line of a file to Set, which unquotes
 * the value, resolves paths and lets Unmet judge it by kind. Failures travel as engine::Failure,
 * to which Load adds the file and line number.
 */
#include "app/Configuration.h"

#include "engine/text/Convert.h"

#include <QDir>
#include <QUrl>

namespace Kestrom {
namespace {

// The kind selects the check in Unmet and, for FILE and FOLDER, makes Set resolve the path. TEXT
// accepts any value.
enum class Kind { TEXT, FLAG, PORT, URL, FILE, FOLDER, CHOICE };

// The default is stored without passing through Unmet, so a new row must bring a fitting one. An
// omitted default is empty, and choices matter for CHOICE alone.
struct Setting {
    QString key;
    Kind kind;
    QString defaultValue;
    QStringList choices;
};

// Returns a reference to one list, built on first use. Set compares iterators from separate calls,
// which is valid only because both refer to the same list.
const QList<Setting>& Settings() {
    static const QList<Setting> SETTINGS{
        {"defaultServerIp", Kind::TEXT, "127.0.0.1"},
        {"worldPort", Kind::PORT, "2201"},
        {"certificate", Kind::FILE},
        {"ssoUrl", Kind::URL},
        {"ipServerUrl", Kind::URL},
        {"serverStatusJsonUrl", Kind::URL},
        {"gameServersIpsJsonUrl", Kind::URL},
        {"errorServerUrl", Kind::URL},
        {"communityChatUrl", Kind::URL},
        {"accountServiceUrl", Kind::URL},
        {"supportUrl", Kind::URL},
        {"newsUrl", Kind::URL},
        {"guideUrl", Kind::URL},
        {"recruitFriendUrl", Kind::URL},
        {"warEffortUrl", Kind::URL},
        {"attributionKey", Kind::TEXT},
        {"packageIdentifier", Kind::TEXT, "quorin"},
        {"buildVersionNumber", Kind::TEXT, Configuration::ProgramVersion()},
        {"isInDebugMode", Kind::FLAG, "false"},
        {"isInTestMode", Kind::FLAG, "false"},
        {"isInFullErrorReportMode", Kind::FLAG, "false"},
        {"isSoftInitialised", Kind::FLAG, "false"},
        {"resources", Kind::FOLDER},
        {"credentialStore", Kind::CHOICE, "keychain", {"keychain", "file"}},
        {"purchaseService", Kind::CHOICE, "desktop", {"desktop", "sandbox"}},
    };
    return SETTINGS;
}

/// What the value should have been; empty when it fits.
QString Unmet(const Setting& parSetting, const QString& parValue) {
    const auto locUnless = [](bool parFits, const QString& parWanted) { return parFits ? QString() : parWanted; };
    const QUrl locUrl(parValue, QUrl::StrictMode);
    // Text that is not a number becomes 0 and so fails the range test, as 70000 does; 2201 passes.
    const int locPort = engine::TryParse<int>(parValue).value_or(0);
    switch (parSetting.kind) {
    case Kind::FLAG:
        return locUnless(engine::TryParse<bool>(parValue).has_value(), "true or false");
    case Kind::PORT:
        return locUnless(locPort > 0 && locPort < 65536, "a port from 1 to 65535");
    case Kind::URL:
        // Empty means not set and is accepted. A bare host name is refused, since it has no
        // scheme.
        return locUnless(parValue.isEmpty() ||
                             (QStringList{"http", "https"}.contains(locUrl.scheme()) && !locUrl.host().isEmpty()),
                         "an http or https address");
    case Kind::FILE:
        return locUnless(parValue.isEmpty() || QFileInfo(parValue).isFile(), "an existing file");
    case Kind::FOLDER:
        return locUnless(parValue.isEmpty() || QFileInfo(parValue).isDir(), "an existing folder");
    case Kind::CHOICE:
        // The comparison is case-sensitive, and an empty value is refused. For credentialStore the
        // wanted text reads "keychain or file".
        return locUnless(parSetting.choices.contains(parValue), parSetting.choices.join(" or "));
    default:
        return {};
    }
}

} // namespace

Configuration::Configuration() {
    for (const Setting& locSetting : Settings())
        values[locSetting.key] = locSetting.defaultValue;
}

Configuration& Configuration::Current() {
    // Client's constructor assigns to this object instead of replacing it, so references to it
    // stay valid but show the new values.
    static Configuration locCurrent;
    return locCurrent;
}

QString Configuration::ProgramVersion() {
    return QUORIN_VERSION;
}

Configuration Configuration::Load(const QString& parFile) {
    QFile locFile(parFile);
    if (!locFile.open(QIODevice::ReadOnly | QIODevice::Text))
        throw engine::Failure(QString("cannot read %1: %2").arg(parFile, locFile.errorString()));
    Configuration locResult;
    // Must be set before the first call of Set, which resolves relative paths against it.
    locResult.folder = QFileInfo(parFile).absolutePath();
    // The count also advances on skipped lines, so an error names the line as an editor shows it.
    for (int locNumber = 1; !locFile.atEnd(); ++locNumber) {
        const QString locLine = QString::fromUtf8(locFile.readLine()).remove(QChar::ByteOrderMark).trimmed();
        if (locLine.isEmpty() || locLine.startsWith('#') || locLine.startsWith(';'))
            continue;
        try {
            // Catches a missing '=' (index -1) as well as an empty key (index 0).
            if (locLine.indexOf('=') < 1)
                throw engine::Failure("expected key=value");
            // Only the first '=' separates: "attributionKey = a=b" gives the key "attributionKey"
            // and the value "a=b".
            locResult.Set(locLine.section('=', 0, 0).trimmed(), locLine.section('=', 1).trimmed());
        } catch (const engine::Failure& locFailure) {
            throw engine::Failure(
                QString("%1, line %2: %3").arg(parFile, QString::number(locNumber), locFailure.what()));
        }
    }
    return locResult;
}

void Configuration::Set(const QString& parKey, const QString& parValue) {
    const auto locSetting = std::ranges::find(Settings(), parKey, &Setting::key);
    if (locSetting == Settings().end())
        return engine::Log::Info("The configuration has an unknown key: " + parKey);
    // The size test keeps a single quote character from counting as both the opening and the
    // closing one. Since Load trims the line, quotes are the way to keep outer spaces: "\" a \""
    // becomes " a ".
    const bool locIsQuoted = parValue.size() > 1 && parValue.startsWith('"') && parValue.endsWith('"');
    QString locValue = locIsQuoted ? parValue.mid(1).chopped(1) : parValue;
    // An empty path stays empty, because resolving it would give the folder itself and no longer
    // mean "not set". Absolute paths pass through unchanged.
    if ((locSetting->kind == Kind::FILE || locSetting->kind == Kind::FOLDER) && !locValue.isEmpty())
        locValue = QDir(folder).absoluteFilePath(locValue);
    if (const QString locWanted = Unmet(*locSetting, locValue); !locWanted.isEmpty())
        throw engine::Failure(QString("%1 must be %2, not \"%3\"").arg(parKey, locWanted, parValue));
    // Reached only when the value fits, so a failed call leaves the old value in place. When a key
    // is repeated, the last value wins.
    values[parKey] = locValue;
}

} // namespace Kestrom
