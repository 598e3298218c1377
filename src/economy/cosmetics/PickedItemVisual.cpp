/*
 * Keeps one item visual in step with the account's pick. A change of the account property leads to
 * Follow, which moves the subscription, and each onSet of the followed account leads to Refresh,
 * which replaces the visual only when the picked ID differs.
 */
#include "economy/cosmetics/PickedItemVisual.h"

#include "economy/cosmetics/CosmeticItemManager.h"

namespace Kestrom {

int PickedItemVisual::GetPickedItemId(const Account& parAccount, CosmeticItemType parType) {
    switch (parType) {
    case CosmeticItemType::AVATAR:
        return parAccount.pickedAvatarId;
    case CosmeticItemType::CARD_BACK:
        return parAccount.pickedCardBackId;
    case CosmeticItemType::ORB:
        return parAccount.pickedOrbId;
    case CosmeticItemType::WELL:
        return parAccount.pickedWellId;
    default:
        return -1;
    }
}

void PickedItemVisual::OnCreate() {
    engine::Subscribe(this, &PickedItemVisual::accountChanged, this, &PickedItemVisual::Follow);
    Follow();
}

void PickedItemVisual::Follow() {
    // The old account is dropped first; otherwise its updates would go on triggering Refresh after
    // the switch.
    QObject::disconnect(accountSubscription);
    if (account)
        accountSubscription =
            engine::Subscribe(static_cast<Account*>(account), &Data::onSet, this, &PickedItemVisual::Refresh);
    Refresh();
}

void PickedItemVisual::Refresh() {
    const Account* locAccount = account;
    // No account gives ID 0, while a type that accounts do not pick gives -1 and leaves the
    // current visual alone.
    const int locId = locAccount ? GetPickedItemId(*locAccount, cosmeticItemType) : 0;
    if (locId < 0)
        return;
    // onSet can fire for changes that have nothing to do with this pick, so a visual that already
    // shows the ID is kept.
    if (itemVisualLayout && itemVisualLayout->GetItemData() && itemVisualLayout->GetItemData()->id == locId)
        return;
    if (itemVisualLayout)
        engine::Destroy(itemVisualLayout);
    itemVisualLayout = CosmeticItemManager::Get().GetCosmeticItemInstanceById(cosmeticItemType, locId, this);
}

} // namespace Kestrom
