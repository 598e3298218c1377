/*
 * Raising the revision makes bindings that pass it to lookUp run again; without a live instance
 * Refresh does nothing.
 */
#include "data/localisation/SceneTexts.h"

#include "data/localisation/LocalisationManager.h"

namespace Kestrom {

void SceneTexts::Refresh() {
    if (current)
        current->revision = current->revision + 1;
}

QString SceneTexts::lookUp(int, const QString& parKey, const QVariantList& parParameters) const {
    return parKey.isEmpty() ? parKey : LocalisationManager::GetLocalisedValue(parKey, parParameters);
}

} // namespace Kestrom
