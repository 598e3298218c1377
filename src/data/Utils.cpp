/*
 * Converts names and numbers between spellings, hashes texts and walks up an item's parents, with
 * functions that work independently of each other.
 */
#include "data/Utils.h"

#include "engine/scene/Objects.h"

#include <QCryptographicHash>
#include <QRegularExpression>

namespace Kestrom::Utils {

QString ComputeSha1Hash(const QString& parText) {
    return QString::fromLatin1(QCryptographicHash::hash(parText.toUtf8(), QCryptographicHash::Sha1).toHex());
}

bool ContainsCaseInsensitive(const QString& parSource, const QString& parPart) {
    return parSource.contains(parPart, Qt::CaseInsensitive);
}

QString ToMacroCase(QString parName) {
    // Both patterns depend on letter case, so toUpper() has to come last. Matches do not overlap,
    // so a run of capitals is split only in part: "ABC" gives "A_BC".
    static const QRegularExpression BEFORE_CAPITAL("([a-zA-Z0-9])([A-Z])");
    static const QRegularExpression BEFORE_DIGIT("([a-z])([0-9])");
    return parName.replace(BEFORE_CAPITAL, "\\1_\\2").replace(BEFORE_DIGIT, "\\1_\\2").toUpper();
}

QString ToUpperCamelCase(const QString& parName, bool parCapitalisesFirst) {
    QString locResult;
    bool locIsCapital = parCapitalisesFirst;
    for (const QChar locLetter : parName) {
        if (locLetter != '_')
            locResult += locIsCapital ? locLetter.toUpper() : locLetter.toLower();
        // A leading underscore raises the next letter even when parCapitalisesFirst is false:
        // "_card" gives "Card".
        locIsCapital = locLetter == '_';
    }
    return locResult;
}

QString ConvertToRomanNumber(int parNumber) {
    static constexpr std::pair<int, const char*> NUMERALS[] = {
        {1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"}, {90, "XC"}, {50, "L"},
        {40, "XL"},  {10, "X"},   {9, "IX"},  {5, "V"},    {4, "IV"},  {1, "I"},
    };
    QString locResult;
    // The values fall, and the subtractive pairs are entries of their own: 14 takes "X", and the 4
    // left takes "IV".
    for (const auto& [locValue, locNumeral] : NUMERALS)
        for (; parNumber >= locValue; parNumber -= locValue)
            locResult += locNumeral;
    return locResult;
}

QString GetTransformPath(const QQuickItem* parItem) {
    QStringList locNames;
    // A null item gives an empty path. An unnamed item still adds an empty segment.
    for (const QQuickItem* locItem = parItem; locItem; locItem = engine::ParentOf(locItem))
        locNames.prepend(locItem->objectName());
    return locNames.join('/');
}

} // namespace Kestrom::Utils
