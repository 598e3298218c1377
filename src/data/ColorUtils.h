#pragma once

#include "data/Enums.h"

#include <QColor>

// Colours as markup, and land colours as currencies.
namespace Kestrom::ColorUtils {

/// "#RRGGBB"; alpha is dropped.
inline QString ConvertToHtml(const QColor& parColor) {
    return parColor.name(QColor::HexRgb).toUpper();
}

inline bool IsCardColor(Currency parCurrency) {
    return parCurrency >= Currency::human;
}

/// Pandora and multi give gold.
inline Currency ConvertToCurrency(CardColor parColor) {
    return parColor <= CardColor::yellow ? Currency(int(parColor) + int(Currency::human)) : Currency::gold;
}

/// Gold and quorin give human.
inline CardColor ConvertToCardColor(Currency parCurrency) {
    return IsCardColor(parCurrency) ? CardColor(int(parCurrency) - int(Currency::human)) : CardColor::human;
}

} // namespace Kestrom::ColorUtils
