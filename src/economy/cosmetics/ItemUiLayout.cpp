/*
 * Fills the tiles of cosmetic items from their records: a localised name, the rarity's colours and
 * text and, on a profile tile, an emote count. The profile tile runs the base fill first and then
 * adds its count, and it passes a click on to the selection layout it was given. Emote slots share
 * only the name lookup with the tiles.
 */
#include "economy/cosmetics/ItemUiLayout.h"

#include "app/ApplicationManager.h"
#include "data/ResourceManager.h"
#include "data/Utils.h"
#include "data/localisation/Localise.h"
#include "data/store/DataManager.h"
#include "economy/cosmetics/ItemSelectionLayout.h"
#include "engine/text/Format.h"

namespace Kestrom {
namespace {

// The text key is the reference in macro case plus a suffix: a reference that becomes FIRE_ORB is
// looked up as FIRE_ORB_NAME.
QString NameOf(const CosmeticItemData& parItem) {
    return Localise(Utils::ToMacroCase(parItem.reference) + "_NAME");
}

} // namespace

void ItemUiLayout::OnCreate() {
    if (selectionButton)
        engine::Subscribe(selectionButton.data(), &Clickable::onClick, this, &ItemUiLayout::OnItemClicked);
}

void ItemUiLayout::SetCosmeticItem(const CosmeticItemData* parCosmeticItemData) {
    const ItemRarity locRarity = parCosmeticItemData ? parCosmeticItemData->itemRarity : ItemRarity::COMMON;
    // A null item falls back to the common rarity and leaves the name text as it was.
    if (parCosmeticItemData && itemNameText)
        itemNameText->SetText(NameOf(*parCosmeticItemData));
    const ItemRarityColor* locColors = nullptr;
    // Without a resource manager, or without colours for this rarity, the tile keeps the colours
    // it already had.
    if (const ResourceManager* locResources = ApplicationManager::resourceManager)
        locColors = locResources->GetItemRarityColor(locRarity);
    if (locColors) {
        rarityColor = locColors->borderColor;
        rarityTextColor = locColors->textColor;
        if (itemBackground)
            itemBackground->setProperty("color", locColors->borderColor);
    }
    if (!rarityText)
        return;
    engine::SetActive(rarityText, locRarity != ItemRarity::COMMON);
    if (locRarity != ItemRarity::COMMON)
        rarityText->SetText(Localise("ITEM_RARITY_" + engine::EnumName(locRarity)));
}

void ProfileItemLayout::SetCosmeticItem(const CosmeticItemData* parCosmeticItemData) {
    ItemUiLayout::SetCosmeticItem(parCosmeticItemData);
    // The cast gives null both for a missing item and for one that is no avatar, so either case
    // hides the count panel.
    const auto* locAvatar = qobject_cast<const Avatar*>(parCosmeticItemData);
    engine::SetActive(emoteCountPanel, locAvatar != nullptr);
    if (!locAvatar || !emoteCountText)
        return;
    if (!locAvatar->isItemInSet) {
        emoteCountText->SetText(engine::Format("{0}/{1}", UNSET_AVATAR_EMOTES, UNSET_AVATAR_EMOTES));
        return;
    }
    // The count covers the emote records whose avatarId matches. It is capped at the set's size:
    // four matches read 4/6, and seven would still read 6/6.
    int locOwned = 0;
    for (const Emote* locEmote : DataManager::Get().GetDatas<Emote>(DataManager::DATAROOM_NAME_ID_EMOTES))
        if (locEmote->avatarId == locAvatar->id)
            ++locOwned;
    emoteCountText->SetText(engine::Format("{0}/{1}", std::min(locOwned, SET_AVATAR_EMOTES), SET_AVATAR_EMOTES));
}

void ProfileItemLayout::OnItemClicked() {
    if (itemSelectionLayout)
        itemSelectionLayout->OnSelectButton();
}

void ProfileItemLayout::SetItemSelectionLayout(ItemSelectionLayout* parItemSelectionLayout) {
    itemSelectionLayout = parItemSelectionLayout;
}

void EmoteProfileItemLayout::SetEmote(const Emote* parEmote, bool parIsDisabled, bool parHasSetEmote) {
    if (emoteBackground)
        emoteBackground->name = parHasSetEmote ? setEmoteBackground : normalEmoteBackground;
    if (emoteText)
        emoteText->SetText(parEmote ? NameOf(*parEmote) : QString());
    engine::SetActive(grayOverlay, parIsDisabled);
}

} // namespace Kestrom
