/*
 * Runs the pickers in which an account chooses among its cosmetic items. Display builds the grid
 * on first use, then refreshes it each time: Refresh locks the tiles, unlocks the owned ones and
 * follows the account's changes. Each change calls UpdateFields, which marks the item in use,
 * until OnDisable ends the subscription. The subclasses supply the item type, the room name and
 * the picked id.
 */
#include "economy/cosmetics/ItemSelectionMenuLayout.h"

#include "data/records/Account.h"
#include "economy/cosmetics/CosmeticItemManager.h"
#include "economy/cosmetics/ItemSelectionLayout.h"
#include "economy/cosmetics/ItemUiLayout.h"
#include "ui/kit/ScrollView.h"

namespace Kestrom {
namespace {

const Account& You() {
    return engine::Require(DataManager::Get().GetYouAccount(), "account");
}

} // namespace

template <class T>
void TypedItemSelectionMenuLayout<T>::InitialiseItems(CosmeticItemType parType, const QString& parRoomName) {
    cosmeticItemDatas = CosmeticItemManager::Get().GetCosmeticItems(parType);
    roomName = parRoomName;
}

void ItemSelectionMenuLayout::Display() {
    if (!isInitialised)
        Build();
    SetActive(true);
    Refresh();
}

void ItemSelectionMenuLayout::Hide() {
    SetActive(false);
}

// Before Build there are no tiles to update. The last update is guarded because reading the picked
// id throws when the account is gone.
void ItemSelectionMenuLayout::OnDisable() {
    if (!isInitialised)
        return;
    StopFollowingAccount();
    engine::Guard([this] { UpdateFields(); });
}

void ItemSelectionMenuLayout::Build() {
    // This must come first: it sets the room name and the item list that the lines below use.
    Initialise();
    dataRoom = DataManager::Get().GetRoom<RecordRoom>(roomName);
    const QList<qint64> locOwned = GetOwnedItemIds();
    QQuickItem* locContent = engine::Require(scrollPanel, "picker's scroll panel").content;
    engine::Require(locContent, "picker's content");
    for (CosmeticItemData* locItem : std::as_const(cosmeticItemDatas)) {
        // A hidden item gets a tile only if the account owns it, which is why the owned ids are
        // read before the loop.
        if (locItem->isHidden && !locOwned.contains(locItem->id))
            continue;
        auto* locTile = engine::Instantiate<ProfileItemLayout>(profileItemLayoutTemplate, locContent);
        auto* locEntry =
            locTile ? engine::Instantiate<ItemSelectionLayout>(itemSelectionLayoutTemplate,
                                                               locTile->itemDock ? locTile->itemDock.data() : locTile)
                    : nullptr;
        if (!locTile || !locEntry)
            throw engine::Failure("A picker's tile or entry cannot be made");
        profileItemLayouts.insert(locItem->id, locTile);
        itemSelectionLayouts.insert(locItem->id, locEntry);
        locTile->SetCosmeticItem(locItem);
        // The tile serves as the visibility rectangle, so the entry makes its visual only once the
        // tile scrolls into view.
        locEntry->SetCosmeticItemData(locItem, locTile);
    }
    isInitialised = true;
}

// Works in two passes: every tile is locked, then the owned ones are unlocked. UpdateFields must
// run last, because the second pass also enables the button of the item in use.
void ItemSelectionMenuLayout::Refresh() {
    for (ProfileItemLayout* locTile : std::as_const(profileItemLayouts)) {
        if (!locTile)
            continue;
        if (locTile->selectionButton)
            locTile->selectionButton->interactable = false;
        engine::SetActive(locTile->greyMaskPanel, true);
        engine::SetActive(locTile->selectionPanel, false);
    }
    for (const qint64 locId : GetOwnedItemIds()) {
        ProfileItemLayout* locTile = profileItemLayouts.value(locId);
        // Owned after the grid was built, while hidden: it has no tile until the screen is opened again.
        if (!locTile)
            continue;
        locTile->SetItemSelectionLayout(itemSelectionLayouts.value(locId));
        if (locTile->selectionButton)
            locTile->selectionButton->interactable = true;
        engine::SetActive(locTile->greyMaskPanel, false);
    }
    // Showing the picker again without a disable between would otherwise leave two subscriptions,
    // with the handle of the first one lost.
    StopFollowingAccount();
    accountSubscription = engine::Subscribe(DataManager::Get().GetYouAccount(), &Data::onSet, this,
                                            &ItemSelectionMenuLayout::UpdateFields);
    UpdateFields();
}

// Walks the owned items only, so locked tiles stay as Refresh left them. With 0, 3 and 7 owned and
// 3 picked, tile 3 shows its selection panel with its button off, while 0 and 7 can be pressed.
void ItemSelectionMenuLayout::UpdateFields() {
    const int locSelected = GetSelectedModelId();
    for (const qint64 locId : GetOwnedItemIds()) {
        ProfileItemLayout* locTile = profileItemLayouts.value(locId);
        if (!locTile)
            continue;
        const bool locIsInUse = locId == locSelected;
        engine::SetActive(locTile->selectionPanel, locIsInUse);
        if (locTile->selectionButton)
            locTile->selectionButton->interactable = !locIsInUse;
    }
}

void ItemSelectionMenuLayout::StopFollowingAccount() {
    QObject::disconnect(accountSubscription);
}

// The type chooses the catalogue rows and the name chooses the room that Build fetches, so the two
// must name the same kind of item.
void AvatarSelectionMenuLayout::Initialise() {
    InitialiseItems(CosmeticItemType::AVATAR, DataManager::DATAROOM_NAME_ID_AVATARS);
}

int AvatarSelectionMenuLayout::GetSelectedModelId() const {
    return You().pickedAvatarId;
}

void CardBackSelectionMenuLayout::Initialise() {
    InitialiseItems(CosmeticItemType::CARD_BACK, DataManager::DATAROOM_NAME_ID_CARD_BACKS);
}

int CardBackSelectionMenuLayout::GetSelectedModelId() const {
    return You().pickedCardBackId;
}

void OrbSelectionMenuLayout::Initialise() {
    InitialiseItems(CosmeticItemType::ORB, DataManager::DATAROOM_NAME_ID_ORBS);
}

int OrbSelectionMenuLayout::GetSelectedModelId() const {
    return You().pickedOrbId;
}

void WellSelectionMenuLayout::Initialise() {
    InitialiseItems(CosmeticItemType::WELL, DataManager::DATAROOM_NAME_ID_WELLS);
}

int WellSelectionMenuLayout::GetSelectedModelId() const {
    return You().pickedWellId;
}

// The template's InitialiseItems is defined in this file, so these lines make it available to code
// compiled elsewhere; a new item type needs its own line.
template class TypedItemSelectionMenuLayout<Avatar>;
template class TypedItemSelectionMenuLayout<CardBack>;
template class TypedItemSelectionMenuLayout<Orb>;
template class TypedItemSelectionMenuLayout<Well>;

} // namespace Kestrom
