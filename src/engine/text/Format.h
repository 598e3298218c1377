#pragma once

#include "engine/text/Convert.h"

#include <QLocale>

namespace engine {

/// The culture that numbers and dates are shown in. The game sets it with the language.
const QLocale& Culture();
void SetCulture(const QLocale& parCulture);

/// Fills a composite format: "{0}", "{1,5}", "{0:D2}", "{0:N0}", "{0:F1}", "{0:X2}", "{0:P0}", "{0:000}",
/// "{0:#,##0.##}", and for dates "{0:d}", "{0:t}", "{0:g}" or a pattern. "{{" and "}}" give one brace.
/// A stray brace, or an item without an argument, is left as it is.
QString FormatList(const QString& parFormat, const QVariantList& parArguments, const QLocale& parCulture = Culture());

template <class T>
QVariant ToFormatArgument(const T& parValue) {
    if constexpr (std::is_enum_v<T>)
        return EnumName(parValue);
    else if constexpr (std::is_convertible_v<T, QString> && !std::is_arithmetic_v<T>)
        return QString(parValue);
    else if constexpr (requires { *parValue; })
        return ToFormatArgument(*parValue);
    else
        return QVariant::fromValue(parValue);
}

/// Enumerations are shown by name.
template <class... Arguments>
QString Format(const QString& parFormat, const Arguments&... parArguments) {
    return FormatList(parFormat, {ToFormatArgument(parArguments)...});
}

/// For the wire, keys and file names.
template <class... Arguments>
QString FormatInvariant(const QString& parFormat, const Arguments&... parArguments) {
    return FormatList(parFormat, {ToFormatArgument(parArguments)...}, QLocale::c());
}

} // namespace engine
