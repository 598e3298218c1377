#include "signin/welcome/ServerStatus.h"

#include "engine/text/Format.h"
#include "engine/time/FrameLoop.h"
#include "signin/ServerTexts.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace Kestrom {
namespace {

constexpr auto KEY_PREFIX = "SERVER_INFO_";
constexpr auto MAINTENANCE = "MAINTENANCE_IN_PROGRESS";

/// In local time; invalid when the text is no date and time.
QDateTime ParseTime(const QString& parText) {
    for (const QDateTime& locTime : {QDateTime::fromString(parText, Qt::ISODate),
                                     QDateTime::fromString(QString(parText).replace(" GMT", " +0000"), Qt::RFC2822Date),
                                     engine::Culture().toDateTime(parText, QLocale::ShortFormat)})
        if (locTime.isValid())
            return locTime.toLocalTime();
    return {};
}

QString NoticeText(const QJsonObject& parNotice, const QDateTime& parTime, QStringList parParameters) {
    for (QString& locParameter : parParameters)
        if (const QDateTime locTime = ParseTime(locParameter); locTime.isValid())
            locParameter = engine::Format("{0:D} {0:t}", locTime);
    const QString locText =
        engine::Format("<i>{0}</i>\n\t{1}\n", QLocale::c().toString(parTime, "ddd, dd MMM yyyy HH:mm:ss 'GMT'"),
                       LocaliseFromServer(KEY_PREFIX + parNotice["message"].toString(), parParameters));
    const QString locColor =
        QMap<QString, QString>{{"LOW", "yellow"}, {"HIGH", "red"}}.value(parNotice["severity"].toString());
    return locColor.isEmpty() ? locText : "<color=" + locColor + '>' + locText + "</color>";
}

/// False when the notice is malformed.
bool AddNotice(ServerStatus& parStatus, const QJsonObject& parNotice) {
    const QString locName = parNotice["message"].toString();
    const QStringList locParameters = parNotice["parameters"].toVariant().toStringList();
    if (locName.isEmpty()) {
        engine::Log::Warning("Server status JSON: 'message' missing for " +
                             QJsonDocument(parNotice).toJson(QJsonDocument::Compact) + " - ignoring it");
        return true;
    }
    if (locName == MAINTENANCE) {
        if (locParameters.size() != 1)
            return true;
        const QDateTime locEnd = ParseTime(locParameters.first());
        if (locEnd.isValid())
            parStatus.maintenance = LocaliseFromServer(KEY_PREFIX + locName, {engine::Format("{0:t}", locEnd)});
        return locEnd.isValid();
    }
    const QString locStamp = parNotice["timestamp"].toString();
    const QDateTime locTime =
        locStamp.isEmpty() ? engine::FrameLoop::Get().WallClock().toLocalTime() : ParseTime(locStamp);
    if (locTime.isValid())
        parStatus.notices += NoticeText(parNotice, locTime, locParameters);
    return locTime.isValid();
}

} // namespace

ServerStatus ServerStatus::Read(const QByteArray& parDocument) {
    ServerStatus locStatus;
    const QJsonDocument locJson = QJsonDocument::fromJson(parDocument);
    bool locIsSound = locJson.isObject();
    for (const QJsonValue locNotice : locJson["statusMessages"].toArray())
        locIsSound = locIsSound && AddNotice(locStatus, locNotice.toObject());
    if (!locIsSound)
        engine::Log::Warning("Server status JSON: Bad format");
    return locStatus;
}

} // namespace Kestrom
