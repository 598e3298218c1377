#pragma once

#include "standin/wire/Connection.h"

#include <QHash>

namespace standin {

class Accounts;

/// Writes down the lines that each account's client is sent, both connections in one file, ACCOUNT.lines, in the
/// order in which they went out: "w LINE" for the world connection, "g LINE" for a match's. A line sent before the
/// connection knows its account is kept back until it does. Heartbeats are left out.
class Recording {
public:
    Recording(QString parFolder, Accounts& parAccounts) : folder(std::move(parFolder)), accounts(parAccounts) {}

    void Write(const Connection& parClient, char parKind, const QString& parLine);
    /// The connection has ended: what it was sent without knowing its account is dropped.
    void Forget(const Connection& parClient) { unclaimed.remove(&parClient); }

private:
    QString folder;
    Accounts& accounts;
    QHash<const Connection*, QStringList> unclaimed;
};

} // namespace standin
