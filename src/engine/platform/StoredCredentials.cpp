/*
 * Keeps each token in one of two places, the keyring or a JSON file, behind a cache in memory. A
 * read goes from the cache to the file to the keyring; a write tries the keyring first and uses
 * the file when that fails. The first keyring failure turns the keyring off for the rest of the
 * object's life.
 */
#include "engine/platform/StoredCredentials.h"

#include "engine/log/Log.h"

#include <QDir>
#include <QEventLoop>
#include <QJsonDocument>
#include <QSaveFile>
#include <qt6keychain/keychain.h>

namespace engine {
namespace {
const QString KEYCHAIN_SERVICE = "Quorin";
}

template <class Job>
bool StoredCredentials::RunKeychainJob(Job& parJob, const QString& parKey) {
    if (!usesKeychain)
        return false;
    // Waits in a nested event loop, so the call looks synchronous while timers and other events
    // still run and may call back into this object.
    QEventLoop locLoop;
    QObject::connect(&parJob, &QKeychain::Job::finished, &locLoop, &QEventLoop::quit);
    // The job lives on the caller's stack and its error is read after it has finished, so it must
    // not delete itself.
    parJob.setAutoDelete(false);
    parJob.setKey(parKey);
    parJob.start();
    locLoop.exec(QEventLoop::ExcludeUserInputEvents);

    // Without a keyring service the library reports an unknown error, so any error means "no keyring".
    usesKeychain = parJob.error() == QKeychain::NoError || parJob.error() == QKeychain::EntryNotFound;
    if (!usesKeychain)
        Log::Warning("No keyring is available: login tokens are kept in " + file);
    return parJob.error() == QKeychain::NoError;
}

QString StoredCredentials::Read(const QString& parKey) {
    // An empty result is remembered too, so a missing token is searched for only once.
    if (!known.contains(parKey)) {
        QString locSecret = ReadFile().value(parKey).toString();
        if (QKeychain::ReadPasswordJob locJob(KEYCHAIN_SERVICE); locSecret.isEmpty() && RunKeychainJob(locJob, parKey))
            locSecret = locJob.textData();
        known[parKey] = locSecret;
    }
    return known[parKey];
}

bool StoredCredentials::Write(const QString& parKey, const QString& parSecret) {
    known[parKey] = parSecret;
    QKeychain::WritePasswordJob locJob(KEYCHAIN_SERVICE);
    locJob.setTextData(parSecret);
    // After a keyring success the file is given an empty secret, which removes an older token
    // there that Read would otherwise find first.
    return WriteToFile(parKey, RunKeychainJob(locJob, parKey) ? QString() : parSecret);
}

void StoredCredentials::Delete(const QString& parKey) {
    known[parKey].clear();
    QKeychain::DeletePasswordJob locJob(KEYCHAIN_SERVICE);
    RunKeychainJob(locJob, parKey);
    WriteToFile(parKey, {});
}

QJsonObject StoredCredentials::ReadFile() const {
    QFile locFile(file);
    if (!locFile.open(QIODevice::ReadOnly))
        return {};
    const QJsonDocument locDocument = QJsonDocument::fromJson(locFile.readAll());
    // The next write would wipe out a token that could still be rescued by hand.
    if (!locDocument.isObject() && locFile.rename(file + ".damaged"))
        Log::Warning("The token file is damaged and was put aside as " + locFile.fileName());
    // Empty for a damaged file, so callers go on as if no token were stored.
    return locDocument.object();
}

bool StoredCredentials::WriteToFile(const QString& parKey, const QString& parSecret) const {
    QJsonObject locSecrets = ReadFile();
    if (locSecrets.value(parKey).toString() == parSecret)
        return true;
    // Inserting an undefined value removes the key.
    locSecrets.insert(parKey, parSecret.isEmpty() ? QJsonValue(QJsonValue::Undefined) : QJsonValue(parSecret));

    // The old file is replaced only by the commit, so a failure before it leaves the earlier
    // tokens intact. Permissions are narrowed before any secret is written.
    QSaveFile locFile(file);
    const bool locIsSaved = QFileInfo(file).dir().mkpath(".") && locFile.open(QIODevice::WriteOnly) &&
                            locFile.setPermissions(QFile::ReadOwner | QFile::WriteOwner) &&
                            locFile.write(QJsonDocument(locSecrets).toJson()) > 0 && locFile.commit();
    if (!locIsSaved)
        Log::Error("The login token could not be saved in " + file);
    return locIsSaved;
}

} // namespace engine
