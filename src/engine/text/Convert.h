#pragma once

#include "engine/log/Failure.h"

#include <QMetaEnum>
#include <QVariant>
#include <optional>

// Strict conversions between text and values. None of them depends on the player's language.
namespace engine {

/// `int`, `qint64` and reals in plain decimal, booleans as "True" or "False" in any case, enumerations by exact
/// name or by number, and text as it is. Invalid when the text does not fit, or the type has no text form.
QVariant FromText(QStringView parText, QMetaType parType);

template <class T>
std::optional<T> TryParse(QStringView parText) {
    // Every received line reads its text and whole numbers: those need no variant.
    if constexpr (std::is_same_v<T, QString>) {
        return parText.toString();
    } else if constexpr (std::is_same_v<T, int> || std::is_same_v<T, qint64>) {
        bool locIsValid = false;
        T locNumber;
        if constexpr (std::is_same_v<T, int>)
            locNumber = parText.toInt(&locIsValid, 10);
        else
            locNumber = parText.toLongLong(&locIsValid, 10);
        return locIsValid ? std::optional(locNumber) : std::nullopt;
    } else {
        const QVariant locValue = FromText(parText, QMetaType::fromType<T>());
        return locValue.isValid() ? std::optional(locValue.value<T>()) : std::nullopt;
    }
}

/// A `Failure` when the text does not fit.
template <class T>
T Parse(QStringView parText, std::source_location parPlace = std::source_location::current()) {
    if (const auto locValue = TryParse<T>(parText))
        return *locValue;
    throw Failure(QString("\"%1\" is no %2").arg(parText, QString(QMetaType::fromType<T>().name())), parPlace);
}

/// The name of a value of a `Q_ENUM`, or its number when it has none.
template <class Enum>
QString EnumName(Enum parValue) {
    const char* locName = QMetaEnum::fromType<Enum>().valueToKey(int(parValue));
    return locName ? QString::fromLatin1(locName) : QString::number(int(parValue));
}

/// The `FIELD` of that exact name; invalid when there is none. What `QObject` itself declares is no field.
QMetaProperty FindField(const QMetaObject& parClass, QStringView parName);

enum class FieldResult { SET, UNKNOWN_FIELD, BAD_VALUE };
FieldResult SetField(QObject& parObject, QStringView parName, QStringView parText);

} // namespace engine
