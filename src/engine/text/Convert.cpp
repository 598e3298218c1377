/*
 * Turns text into typed values through Qt's meta-types and writes them into an object's
 * properties. FromText picks a reader by type id and reports failure as an invalid QVariant, which
 * callers must check before use. SetField finds the property, converts the text to that property's
 * own type, and writes only when the conversion succeeded.
 */
#include "engine/text/Convert.h"

#include <cmath>

namespace engine {
namespace {

template <class Number, class... Base>
QVariant NumberFrom(QStringView parText, Number (QStringView::*parRead)(bool*, Base...) const, Base... parBase) {
    bool locIsValid = false;
    const Number locNumber = (parText.*parRead)(&locIsValid, parBase...);
    return locIsValid && std::isfinite(double(locNumber)) ? QVariant(locNumber) : QVariant();
}

QVariant EnumFrom(QStringView parText, QMetaType parType) {
    const QMetaObject* locScope = parType.metaObject();
    if (!locScope)
        return {};
    const QByteArray locTypeName(parType.name());
    // The name may carry its scope, so "Outer::Side" is cut to "Side"; without a colon lastIndexOf
    // gives -1 and the whole name stays. An unknown name gives a QMetaEnum without keys, and the
    // loop finds nothing.
    const QMetaEnum locEnum =
        locScope->enumerator(locScope->indexOfEnumerator(locTypeName.mid(locTypeName.lastIndexOf(':') + 1)));
    bool locIsNumber = false;
    const int locNumber = parText.toInt(&locIsNumber);
    // A number that names no value is refused: it could index past the end of a table.
    for (int locIndex = 0; locIndex < locEnum.keyCount(); ++locIndex) {
        if (locIsNumber ? locEnum.value(locIndex) == locNumber
                        : parText.trimmed() == QLatin1String(locEnum.key(locIndex))) {
            QVariant locValue(locEnum.value(locIndex));
            return locValue.convert(parType) ? locValue : QVariant();
        }
    }
    return {};
}

} // namespace

QVariant FromText(QStringView parText, QMetaType parType) {
    switch (parType.id()) {
    case QMetaType::QString:
        return parText.toString();
    case QMetaType::Int:
        return NumberFrom(parText, &QStringView::toInt, 10);
    case QMetaType::LongLong:
        return NumberFrom(parText, &QStringView::toLongLong, 10);
    case QMetaType::Double:
        return NumberFrom(parText, &QStringView::toDouble);
    case QMetaType::Float:
        return NumberFrom(parText, &QStringView::toFloat);
    case QMetaType::Bool:
        for (const bool locValue : {true, false})
            if (parText.trimmed().compare(QLatin1String(locValue ? "true" : "false"), Qt::CaseInsensitive) == 0)
                return locValue;
        return {};
    default:
        return parType.flags().testFlag(QMetaType::IsEnumeration) ? EnumFrom(parText, parType) : QVariant();
    }
}

QMetaProperty FindField(const QMetaObject& parClass, QStringView parName) {
    // The UTF-8 text is read as a C string, so a name with a null character would match by the
    // part before it.
    const int locIndex = parName.contains(QChar::Null) ? -1 : parClass.indexOfProperty(parName.toUtf8());
    // Inherited properties have the lowest indexes, so one comparison refuses both -1 and what
    // QObject declares.
    return locIndex < QObject::staticMetaObject.propertyCount() ? QMetaProperty() : parClass.property(locIndex);
}

FieldResult SetField(QObject& parObject, QStringView parName, QStringView parText) {
    const QMetaProperty locField = FindField(*parObject.metaObject(), parName);
    // An invalid property is not writable either, so a missing field and a read-only one give the
    // same result.
    if (!locField.isWritable())
        return FieldResult::UNKNOWN_FIELD;
    const QVariant locValue = FromText(parText, locField.metaType());
    return locValue.isValid() && locField.write(&parObject, locValue) ? FieldResult::SET : FieldResult::BAD_VALUE;
}

} // namespace engine
