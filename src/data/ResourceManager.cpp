/*
 * Finds packaged pictures and shore templates by name, and the rows for rarities and cosmetic
 * types by enumeration value. A name that is not found gives an empty or null result, which the
 * caller must expect, while a missing row throws.
 */
#include "data/ResourceManager.h"

#include "data/Utils.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Templates.h"
#include "engine/text/Convert.h"

namespace Kestrom {

QString ResourceManager::GetSprite(const QString& parName) {
    return engine::Resources::Get().Has(engine::Resources::Kind::PICTURE, parName) ? parName : QString();
}

QQmlComponent* ResourceManager::LoadShoreTemplate(const QString& parShoreName) {
    // A shore's template is found only if its packaged name follows this pattern.
    const QString locName = "ShoreEntities/Shores" + Utils::ToUpperCamelCase(parShoreName, true) + "Prefab";
    QQmlComponent* locTemplate = engine::Templates::Get().Find(locName);
    if (!locTemplate)
        engine::Log::Error("[<color=red>" + locName + "</color>] not found");
    return locTemplate;
}

const ItemRarityColor* ResourceManager::GetItemRarityColor(ItemRarity parRarity) const {
    // The first row that matches wins, so a second one for the same rarity has no effect.
    for (const ItemRarityColor* locRow : itemRarityColors)
        if (locRow->itemRarity == parRarity)
            return locRow;
    throw engine::Failure("Missing colours of rarity " + engine::EnumName(parRarity));
}

QQmlComponent* ResourceManager::GetSelectionTemplate(CosmeticItemType parType) const {
    // An entry whose row is not set is passed over, so the result is a later match or a Failure,
    // but not null.
    for (const ItemSelectionTemplate* locTemplate : itemSelectionTemplates)
        if (locTemplate->cosmeticItemType == parType && locTemplate->row)
            return locTemplate->row;
    throw engine::Failure("Missing selection row of type " + engine::EnumName(parType));
}

} // namespace Kestrom
