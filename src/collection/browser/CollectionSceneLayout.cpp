/*
 * Switches the scene between its two screens, hiding one before the other is shown and initialised
 * with what GameStateManager holds as selected.
 */
#include "collection/browser/CollectionSceneLayout.h"

#include "app/screens/GameStateManager.h"
#include "collection/blueprints/BlueprintLayouts.h"
#include "collection/browser/CollectionLayout.h"

namespace Kestrom {

void CollectionSceneLayout::ShowCollectionLayout() {
    engine::SetActive(blueprintEditionLayout, false);
    engine::SetActive(collectionLayout, true);
    // The link is typed as a plain item, so the cast finds the real screen; an item of another
    // type is shown but not initialised.
    if (auto* locScreen = qobject_cast<CollectionLayout*>(collectionLayout.data()))
        locScreen->Initialise(GameStateManager::Get().GetDeckSelectionForEdition());
}

void CollectionSceneLayout::ShowBlueprintEditionLayout() {
    engine::SetActive(collectionLayout, false);
    engine::SetActive(blueprintEditionLayout, true);
    if (auto* locScreen = qobject_cast<BlueprintEditionLayout*>(blueprintEditionLayout.data()))
        locScreen->Initialise(BlueprintManager::Get().GetBlueprint(GameStateManager::Get().GetSelectedBlueprint()));
}

} // namespace Kestrom
