#pragma once

#include <QString>

// Small helpers for texts.
namespace Kestrom::Utils {

/// 40 lower-case hexadecimal digits.
QString ComputeSha1Hash(const QString& parText);
bool ContainsCaseInsensitive(const QString& parSource, const QString& parPart);
/// "cardBack2" gives "CARD_BACK_2".
QString ToMacroCase(QString parName);
/// "CARD_BACK" gives "CardBack" or "cardBack".
QString ToUpperCamelCase(const QString& parName, bool parCapitalisesFirst);

} // namespace Kestrom::Utils
