#include "engine/text/Format.h"

#include <QDateTime>
#include <QRegularExpression>

namespace engine {
namespace {

QLocale culture(QLocale::English, QLocale::UnitedStates);

bool IsReal(const QVariant& parValue) {
    return parValue.typeId() == QMetaType::Double || parValue.typeId() == QMetaType::Float;
}

QString Fixed(const QVariant& parNumber, int parDecimals, bool parIsGrouped, QLocale parCulture) {
    parCulture.setNumberOptions(parIsGrouped ? QLocale::DefaultNumberOptions : QLocale::OmitGroupSeparator);
    if (!IsReal(parNumber) && parDecimals == 0)
        return parCulture.toString(parNumber.toLongLong());
    return parCulture.toString(parNumber.toDouble(), 'f', parDecimals);
}

QString PadDigits(const QString& parNumber, qsizetype parWidth) {
    return parNumber.startsWith('-') ? '-' + parNumber.mid(1).rightJustified(parWidth, '0')
                                     : parNumber.rightJustified(parWidth, '0');
}

/// A picture such as "000" or "#,##0.0#".
QString FormatPicture(const QVariant& parNumber, const QString& parPicture, const QLocale& parCulture) {
    const QString locWhole = parPicture.section('.', 0, 0);
    const QString locFraction = parPicture.section('.', 1);
    const QString locText = Fixed(parNumber, int(locFraction.size()), locWhole.contains(','), parCulture);
    QString locDecimals = locText.section(parCulture.decimalPoint(), 1);
    while (locDecimals.size() > locFraction.count('0') && locDecimals.endsWith('0'))
        locDecimals.chop(1);
    return PadDigits(locText.section(parCulture.decimalPoint(), 0, 0), locWhole.count('0')) +
           (locDecimals.isEmpty() ? QString() : parCulture.decimalPoint() + locDecimals);
}

QString FormatNumber(const QVariant& parNumber, const QString& parStyle, const QLocale& parCulture) {
    if (parStyle.startsWith('0') || parStyle.startsWith('#'))
        return FormatPicture(parNumber, parStyle, parCulture);
    const int locDigits = std::clamp(parStyle.mid(1).toInt(), 0, 99);
    const int locDecimals = parStyle.size() > 1 ? locDigits : 2;
    switch (parStyle.isEmpty() ? 'G' : parStyle[0].toUpper().toLatin1()) {
    case 'D':
        return PadDigits(QString::number(parNumber.toLongLong()), locDigits);
    case 'X': {
        const QString locHex = PadDigits(QString::number(parNumber.toULongLong(), 16), locDigits);
        return parStyle[0].isUpper() ? locHex.toUpper() : locHex;
    }
    case 'N':
        return Fixed(parNumber, locDecimals, true, parCulture);
    case 'F':
        return Fixed(parNumber, locDecimals, false, parCulture);
    case 'P':
        return Fixed(parNumber.toDouble() * 100, locDecimals, true, parCulture) + parCulture.percent();
    default:
        if (!IsReal(parNumber))
            return parNumber.toString();
        return QString::number(parNumber.toDouble(), 'g', parNumber.typeId() == QMetaType::Float ? 7 : 15)
            .replace('.', parCulture.decimalPoint());
    }
}

QString FormatDate(const QDateTime& parDate, const QString& parStyle, const QLocale& parCulture) {
    if (parStyle == "d" || parStyle == "D")
        return parCulture.toString(parDate.date(), parStyle == "d" ? QLocale::ShortFormat : QLocale::LongFormat);
    if (parStyle == "t")
        return parCulture.toString(parDate.time(), QLocale::ShortFormat);
    return parStyle.size() <= 1 ? parCulture.toString(parDate, QLocale::ShortFormat)
                                : parCulture.toString(parDate, parStyle);
}

QString FormatValue(const QVariant& parValue, const QString& parStyle, const QLocale& parCulture) {
    switch (parValue.typeId()) {
    case QMetaType::Bool:
        return parValue.toBool() ? "True" : "False";
    case QMetaType::QDateTime:
        return FormatDate(parValue.toDateTime(), parStyle, parCulture);
    case QMetaType::QString:
    case QMetaType::QChar:
    case QMetaType::UnknownType:
        return parValue.toString();
    default:
        return FormatNumber(parValue, parStyle, parCulture);
    }
}

} // namespace

const QLocale& Culture() {
    return culture;
}

void SetCulture(const QLocale& parCulture) {
    culture = parCulture;
}

QString FormatList(const QString& parFormat, const QVariantList& parArguments, const QLocale& parCulture) {
    static const QRegularExpression ITEM(R"(\{\{|\}\}|\{(\d{1,3})(?:,(-?\d{1,3}))?(?::([^{}]*))?\})");
    if (!parFormat.contains('{') && !parFormat.contains('}'))
        return parFormat;
    QString locResult;
    qsizetype locDone = 0;
    for (const QRegularExpressionMatch& locMatch : ITEM.globalMatch(parFormat)) {
        locResult += QStringView(parFormat).mid(locDone, locMatch.capturedStart() - locDone);
        locDone = locMatch.capturedEnd();
        const int locIndex = locMatch.capturedView(1).toInt();
        if (!locMatch.hasCaptured(1)) {
            locResult += locMatch.capturedView().front();
        } else if (locIndex >= parArguments.size()) {
            locResult += locMatch.capturedView();
        } else {
            const QString locText = FormatValue(parArguments[locIndex], locMatch.captured(3), parCulture);
            const int locWidth = locMatch.capturedView(2).toInt();
            locResult += locWidth < 0 ? locText.leftJustified(-locWidth) : locText.rightJustified(locWidth);
        }
    }
    return locResult + parFormat.mid(locDone);
}

} // namespace engine
