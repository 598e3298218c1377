/*
 * Writes one wire value into a record by field name, converting the text to the field's type, and
 * signals onSet after each successful write.
 */
#include "data/store/Data.h"

#include "data/cards/CardTextUtils.h"
#include "engine/text/Convert.h"

namespace Kestrom {

void Data::SetProperty(const QString& parKey, const QString& parValue) {
    if (parValue.isEmpty())
        return;
    const QMetaProperty locField = engine::FindField(*metaObject(), parKey);
    // Outside debug builds an unknown field is passed over without a log line.
    if (!locField.isWritable()) {
        if (engine::IS_DEBUG_BUILD)
            engine::Log::Error("Field " + parKey + " does not exist in " + metaObject()->className());
        return;
    }
    // In an Int field the varying marker becomes a fixed number; in a field of another type the
    // same string goes through FromText like the rest.
    const bool locIsVarying =
        locField.metaType().id() == QMetaType::Int && parValue == CardTextUtils::VARYING_PROPERTY_STRING;
    const QVariant locValue =
        locIsVarying ? QVariant(CardTextUtils::VARYING_VALUE) : engine::FromText(parValue, locField.metaType());
    if (!locValue.isValid() || !locField.write(this, locValue))
        throw engine::Failure(
            QString("Key : %1; Value : %2 : Error : no %3").arg(parKey, parValue, locField.typeName()));
    emit onSet();
}

} // namespace Kestrom
