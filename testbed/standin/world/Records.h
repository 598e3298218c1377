#pragma once

#include "standin/store/Accounts.h"
#include "standin/wire/Line.h"

// The lines that keep a client's records in step.
namespace standin {

/// Creates or updates a record, and puts it into a room.
QString RecordLine(const QString& parType, qint64 parId, const QString& parRoom,
                   const QMap<QString, QString>& parFields = {});
QString SetLine(const QString& parType, qint64 parId, const QString& parField, const QString& parValue);
/// Adds copies of cards to a room.
QString CardsLine(const QString& parRoom, const CardCounts& parCards);
/// What other players may see of an account.
QMap<QString, QString> PublicFields(const Account& parAccount);

} // namespace standin
