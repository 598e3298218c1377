/*
 * Appends the lines sent to a client to its account's file. Each line is queued first and the
 * whole queue then written, so lines held back come out ahead of the newest.
 */
#include "standin/Recording.h"

#include "standin/store/Accounts.h"

#include <QDir>
#include <QFile>

namespace standin {

void Recording::Write(const Connection& parClient, char parKind, const QString& parLine) {
    if (parLine.startsWith("$a|") || parLine == "$pong")
        return;
    QStringList& locHeld = unclaimed[&parClient];
    locHeld.append(QString(parKind) + ' ' + parLine);
    const Account* locAccount = accounts.Find(parClient.accountId);
    if (!locAccount)
        return;
    QDir().mkpath(folder);
    QFile locFile(folder + '/' + locAccount->Name() + ".lines");
    // The queue is taken only once the file is open; otherwise its lines wait for the next call.
    if (locFile.open(QIODevice::Append | QIODevice::Text))
        locFile.write((unclaimed.take(&parClient).join('\n') + '\n').toUtf8());
}

} // namespace standin
