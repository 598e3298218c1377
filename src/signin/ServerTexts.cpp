#include "signin/ServerTexts.h"

#include "data/localisation/LocalisationManager.h"
#include "engine/text/Markup.h"

namespace Kestrom {

QString LocaliseFromServer(const QString& parKey, const QStringList& parParameters) {
    QVariantList locValues;
    for (const QString& locParameter : parParameters)
        locValues.append(engine::markup::Escape(locParameter));
    // An unknown key is shown as it is.
    return LocalisationManager::GetLocalisedValue(engine::markup::Escape(parKey), locValues);
}

} // namespace Kestrom
