/*
 * Builds the lines that set records, single fields and card counts on a client; it returns them as
 * text and leaves the sending to the caller.
 */
#include "standin/world/Records.h"

namespace standin {
namespace {

// Serves both text fields and card counts, with the map's key as the name of each part. An empty
// map adds no parts.
template <class Map>
QStringList NamedParts(const Map& parValues) {
    QStringList locParts;
    for (const auto& [locName, locValue] : parValues.asKeyValueRange())
        locParts.append(Named(locName, locValue));
    return locParts;
}

} // namespace

QString RecordLine(const QString& parType, qint64 parId, const QString& parRoom,
                   const QMap<QString, QString>& parFields) {
    return Line("$sset", Named("id", parId), Named("t", parType), Named("dr", parRoom), NamedParts(parFields));
}

QString SetLine(const QString& parType, qint64 parId, const QString& parField, const QString& parValue) {
    return Line("$set", Named("id", parId), Named(parField, parValue), Named("t", parType));
}

QString CardsLine(const QString& parRoom, const CardCounts& parCards) {
    return Line("$setQuantity", Named("t", "CARD"), Named("dr", parRoom), NamedParts(parCards));
}

// The names are listed one by one so that a new account field stays private until it is added
// here.
QMap<QString, QString> PublicFields(const Account& parAccount) {
    QMap<QString, QString> locFields;
    for (const char* locName : {"userName", "level", "constructedRank", "constructedStars", "pickedAvatarId",
                                "pickedOrbId", "pickedCardBackId", "pickedWellId"})
        locFields[locName] = parAccount.fields.value(locName);
    return locFields;
}

} // namespace standin
