#pragma once

#include "engine/platform/Platform.h"

#include <QJsonObject>

namespace engine {

/// Tokens in the system's keyring, or failing that in a file that only the user can read.
/// A token is in the file only when its last write went there, so the file is asked first.
class StoredCredentials : public Credentials {
public:
    StoredCredentials(QString parFile, bool parUsesKeychain)
        : file(std::move(parFile)), usesKeychain(parUsesKeychain) {}

    QString Read(const QString& parKey) override;
    bool Write(const QString& parKey, const QString& parSecret) override;
    void Delete(const QString& parKey) override;

private:
    template <class Job>
    bool RunKeychainJob(Job& parJob, const QString& parKey);
    QJsonObject ReadFile() const;
    bool WriteToFile(const QString& parKey, const QString& parSecret) const;

    QString file;
    bool usesKeychain;
    QHash<QString, QString> known;
};

} // namespace engine
