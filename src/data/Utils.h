#pragma once

#include <QString>

class QQuickItem;

// Small helpers for texts.
namespace Kestrom::Utils {

/// 40 lower-case hexadecimal digits.
QString ComputeSha1Hash(const QString& parText);
bool ContainsCaseInsensitive(const QString& parSource, const QString& parPart);
/// "cardBack2" gives "CARD_BACK_2".
QString ToMacroCase(QString parName);
/// "CARD_BACK" gives "CardBack" or "cardBack".
QString ToUpperCamelCase(const QString& parName, bool parCapitalisesFirst);
/// 1994 gives "MCMXCIV"; 0 or less gives nothing.
QString ConvertToRomanNumber(int parNumber);
/// The names from the topmost ancestor down to the item's own, joined by "/".
QString GetTransformPath(const QQuickItem* parItem);

} // namespace Kestrom::Utils
