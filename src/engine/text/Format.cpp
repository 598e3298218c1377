/*
 * Fills composite formats by scanning for braces, parsing each item and turning its argument into
 * text for a given locale. FormatList drives the work: ReadItem parses an item, and FormatValue
 * sends the argument to the date or number code by its type, not by its style. Malformed items are
 * not errors; their text passes through to the result. The file also holds the shared locale that
 * FormatList uses when the caller names none.
 */
#include "engine/text/Format.h"

#include <QDateTime>

namespace engine {
namespace {

// US English until SetCulture replaces it. Culture returns a reference to this object, so a kept
// reference shows later changes.
QLocale culture(QLocale::English, QLocale::UnitedStates);

bool IsReal(const QVariant& parValue) {
    return parValue.typeId() == QMetaType::Double || parValue.typeId() == QMetaType::Float;
}

QString Fixed(const QVariant& parNumber, int parDecimals, bool parIsGrouped, const QLocale& parCulture) {
    const QLocale::NumberOptions locOptions =
        parIsGrouped ? QLocale::DefaultNumberOptions : QLocale::OmitGroupSeparator;
    // Grouping is a property of the locale, so a copy with the wanted options is used. The copy
    // passes this test, which ends the recursion after one step.
    if (parCulture.numberOptions() != locOptions) {
        QLocale locCulture = parCulture;
        locCulture.setNumberOptions(locOptions);
        return Fixed(parNumber, parDecimals, parIsGrouped, locCulture);
    }
    // Whole numbers stay integers here: a double would lose digits above 2^53.
    if (!IsReal(parNumber) && parDecimals == 0)
        return parCulture.toString(parNumber.toLongLong());
    return parCulture.toString(parNumber.toDouble(), 'f', parDecimals);
}

// The width counts digits, not the sign: -5 at width 3 gives "-005". Longer numbers are not cut.
QString PadDigits(const QString& parNumber, qsizetype parWidth) {
    return parNumber.startsWith('-') ? '-' + parNumber.mid(1).rightJustified(parWidth, '0')
                                     : parNumber.rightJustified(parWidth, '0');
}

/// A picture such as "000" or "#,##0.0#".
QString FormatPicture(const QVariant& parNumber, const QString& parPicture, const QLocale& parCulture) {
    // With "#,##0.0#" and 1234.5 the whole part is "#,##0" and the fraction "0#". Two fraction
    // characters give "1,234.50", and the comma asks for grouping. The one '0' in the fraction is
    // the least number of decimals, so "50" is trimmed to "5" and the result is "1,234.5".
    const QString locWhole = parPicture.section('.', 0, 0);
    const QString locFraction = parPicture.section('.', 1);
    const QString locText = Fixed(parNumber, int(locFraction.size()), locWhole.contains(','), parCulture);
    QString locDecimals = locText.section(parCulture.decimalPoint(), 1);
    while (locDecimals.size() > locFraction.count('0') && locDecimals.endsWith('0'))
        locDecimals.chop(1);
    // When all decimals were trimmed the point goes too: 3 in "0.##" gives "3".
    return PadDigits(locText.section(parCulture.decimalPoint(), 0, 0), locWhole.count('0')) +
           (locDecimals.isEmpty() ? QString() : parCulture.decimalPoint() + locDecimals);
}

QString FormatNumber(const QVariant& parNumber, const QString& parStyle, const QLocale& parCulture) {
    if (parStyle.startsWith('0') || parStyle.startsWith('#'))
        return FormatPicture(parNumber, parStyle, parCulture);
    // The digits after the letter, so "D2" gives 2. The clamp bounds what a format can ask for:
    // "N500" counts as 99.
    const int locDigits = std::clamp(parStyle.mid(1).toInt(), 0, 99);
    // A bare letter means two decimals, while "N0" really means none, so the length decides and
    // not the number.
    const int locDecimals = parStyle.size() > 1 ? locDigits : 2;
    switch (parStyle.isEmpty() ? 'G' : parStyle[0].toUpper().toLatin1()) {
    case 'D':
        return PadDigits(QString::number(parNumber.toLongLong()), locDigits);
    case 'X': {
        // The case of the letter sets the case of the digits: 255 gives "00FF" with "X4" and
        // "00ff" with "x4".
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
        // A float holds about seven reliable digits. With 15, 0.1f would show as 0.100000001490116
        // instead of 0.1.
        return QString::number(parNumber.toDouble(), 'g', parNumber.typeId() == QMetaType::Float ? 7 : 15)
            .replace('.', parCulture.decimalPoint());
    }
}

QString FormatDate(const QDateTime& parDate, const QString& parStyle, const QLocale& parCulture) {
    if (parStyle == "d" || parStyle == "D")
        return parCulture.toString(parDate.date(), parStyle == "d" ? QLocale::ShortFormat : QLocale::LongFormat);
    if (parStyle == "t")
        return parCulture.toString(parDate.time(), QLocale::ShortFormat);
    // An empty style, or a single letter not handled above, gives the short date and time;
    // anything longer is a Qt date pattern.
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
    // An invalid variant has no text, so its item shows as nothing but padding.
    case QMetaType::UnknownType:
        return parValue.toString();
    default:
        return FormatNumber(parValue, parStyle, parCulture);
    }
}

/// One item of a format, such as "{0,-5:N2}".
struct Item {
    // The position just past the closing brace, where the scan goes on.
    qsizetype end = 0;
    int index = 0;
    // Negative aligns to the left, positive to the right; 0 adds no padding.
    int width = 0;
    // A view into the format string, so an item must not outlive it.
    QStringView style;
};

/// Reads up to three decimal digits at `parAt`, and moves past them.
std::optional<int> ReadNumber(QStringView parText, qsizetype& parAt) {
    int locNumber = 0;
    const qsizetype locStart = parAt;
    while (parAt < parText.size() && parAt - locStart < 3 && parText[parAt] >= '0' && parText[parAt] <= '9')
        locNumber = locNumber * 10 + (parText[parAt++].unicode() - '0');
    // A fourth digit refuses the whole number instead of splitting it: "1234" is no number, not
    // 123 followed by a stray 4.
    if (parAt == locStart || (parAt < parText.size() && parText[parAt] >= '0' && parText[parAt] <= '9'))
        return std::nullopt;
    return locNumber;
}

/// The item that opens at `parAt`, or none when the brace there opens no well-formed item.
std::optional<Item> ReadItem(QStringView parFormat, qsizetype parAt) {
    Item locItem;
    qsizetype locAt = parAt + 1;
    const auto locIndex = ReadNumber(parFormat, locAt);
    if (!locIndex)
        return std::nullopt;
    locItem.index = *locIndex;
    if (locAt < parFormat.size() && parFormat[locAt] == ',') {
        // The increment steps over the comma before the sign is tested; the next line steps over
        // the minus if there was one.
        const bool locIsLeft = ++locAt < parFormat.size() && parFormat[locAt] == '-';
        locAt += locIsLeft;
        const auto locWidth = ReadNumber(parFormat, locAt);
        if (!locWidth)
            return std::nullopt;
        locItem.width = locIsLeft ? -*locWidth : *locWidth;
    }
    if (locAt < parFormat.size() && parFormat[locAt] == ':') {
        const qsizetype locStyleStart = ++locAt;
        // Stopping at '{' as well makes the check below refuse the outer item of "{0:{1}}", and
        // the scan can then still find "{1}" inside it.
        while (locAt < parFormat.size() && parFormat[locAt] != '{' && parFormat[locAt] != '}')
            ++locAt;
        locItem.style = parFormat.sliced(locStyleStart, locAt - locStyleStart);
    }
    if (locAt >= parFormat.size() || parFormat[locAt] != '}')
        return std::nullopt;
    locItem.end = locAt + 1;
    return locItem;
}

} // namespace

const QLocale& Culture() {
    return culture;
}

void SetCulture(const QLocale& parCulture) {
    culture = parCulture;
}

QString FormatList(const QString& parFormat, const QVariantList& parArguments, const QLocale& parCulture) {
    if (!parFormat.contains('{') && !parFormat.contains('}'))
        return parFormat;
    const QStringView locFormat(parFormat);
    QString locResult;
    locResult.reserve(parFormat.size() + 16);
    // Everything before this position is already in the result. Text from here to locAt is
    // pending, and is copied in one piece when an item or a doubled brace is reached, or at the
    // end.
    qsizetype locDone = 0;
    for (qsizetype locAt = 0; locAt < locFormat.size();) {
        const QChar locBrace = locFormat[locAt];
        if (locBrace != '{' && locBrace != '}') {
            ++locAt;
            continue;
        }
        // Doubled braces are tested before items, so "{{0}}" gives "{0}" and not the argument.
        const bool locIsDoubled = locAt + 1 < locFormat.size() && locFormat[locAt + 1] == locBrace;
        const std::optional<Item> locItem = locIsDoubled || locBrace == '}' ? std::nullopt : ReadItem(locFormat, locAt);
        // A stray brace is just stepped over; it stays in the pending text and is copied with it.
        if (!locIsDoubled && !locItem) {
            ++locAt;
            continue;
        }
        locResult += locFormat.sliced(locDone, locAt - locDone);
        if (locIsDoubled) {
            locResult += locBrace;
            locAt += 2;
        } else if (locItem->index >= parArguments.size()) {
            locResult += locFormat.sliced(locAt, locItem->end - locAt);
            locAt = locItem->end;
        } else {
            const QString locText = FormatValue(parArguments[locItem->index], locItem->style.toString(), parCulture);
            // The text 42 becomes "   42" for "{0,5}" and "42   " for "{0,-5}". Text longer than
            // the width is kept whole. The scan goes on in the format, so braces inside an
            // argument are not read as items.
            locResult +=
                locItem->width < 0 ? locText.leftJustified(-locItem->width) : locText.rightJustified(locItem->width);
            locAt = locItem->end;
        }
        locDone = locAt;
    }
    return locResult.append(locFormat.sliced(locDone));
}

} // namespace engine
