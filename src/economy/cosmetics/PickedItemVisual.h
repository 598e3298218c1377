#pragma once

#include "data/records/Account.h"
#include "economy/cosmetics/ItemVisualLayout.h"

namespace Kestrom {

/// Shows the avatar, card back, orb or well that an account has picked, and follows the account when it picks another.
/// What a match shows of a player's cosmetics comes from here.
class PickedItemVisual : public engine::Node {
    Q_OBJECT
    QML_ELEMENT

    FIELD(Kestrom::CosmeticItemType, cosmeticItemType, CosmeticItemType::CARD_BACK);
    /// None shows the type's first item.
    SHOWN(Kestrom::Account*, account);

public:
    /// The account's item of that type; -1 for a type that an account does not pick.
    static int GetPickedItemId(const Account& parAccount, CosmeticItemType parType);

    ItemVisualLayout* GetItemVisualLayout() const { return itemVisualLayout; }

protected:
    void OnCreate() override;

private:
    void Follow();
    void Refresh();

    QPointer<ItemVisualLayout> itemVisualLayout;
    QMetaObject::Connection accountSubscription;
};

} // namespace Kestrom
