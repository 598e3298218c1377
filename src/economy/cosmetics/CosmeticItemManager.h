#pragma once

#include "data/records/CosmeticItemData.h"

#include <QMap>
#include <QPointer>

namespace Kestrom {

class ItemVisualLayout;

/// The catalogue of avatars, card backs, emotes, orbs and wells, read once from the packaged tables. Its records are
/// the store's own, so later data messages about an item change what the catalogue holds.
class CosmeticItemManager : public QObject {
    Q_OBJECT

public:
    enum class CosmeticItemColumn { ID, NAME, RARITY, IS_HIDDEN, IS_SET_ITEM };
    /// One type's items, in the order of their rows.
    struct TypeItems {
        QList<CosmeticItemData*> rows;
        QHash<int, CosmeticItemData*> byId;
    };
    using ItemsById = QMap<CosmeticItemType, TypeItems>;
    using ItemsByReference = QHash<QString, CosmeticItemData*>;

    static const QList<std::pair<CosmeticItemType, QString>> itemFilenames;

    using QObject::QObject;

    void InitialiseCosmeticItems();
    /// Fills the two maps, or in check mode only tells whether every item has its visual template.
    static bool InitialiseCosmeticItems(bool parDoesCheckItems, ItemsById* parCosmeticItemDatas,
                                        ItemsByReference* parCosmeticItemDataByReferences);
    /// A developer's aid: logs every item without a visual template.
    static bool CheckCosmeticItems();

    /// Null for an unknown reference.
    CosmeticItemData* GetCosmeticItemDataByReference(const QString& parItemReference) const;
    /// Null for an unknown type or id.
    CosmeticItemData* GetCosmeticItemDataById(CosmeticItemType parCosmeticItemType, int parCosmeticItemId) const;
    QList<CosmeticItemData*> GetCosmeticItems(CosmeticItemType parCosmeticType) const;
    /// The caller owns the visual. An unknown id is shown as the type's item 0; null only when that is missing too.
    ItemVisualLayout* GetCosmeticItemInstanceById(CosmeticItemType parCosmeticType, int parItemId,
                                                  QQuickItem* parParent = nullptr) const;
    ItemVisualLayout* GetCosmeticItemInstanceByReference(const QString& parItemReference,
                                                         QQuickItem* parParent = nullptr) const;
    /// The name of the small picture of the avatar; empty for an unknown avatar.
    QString GetMiniAvatar(int parAvatarId) const;

    /// The application's catalogue; a `Failure` before it is made.
    static CosmeticItemManager& Get();
    /// What the interface's badges and the match's orbs use to show an item.
    static QQuickItem* CreateVisualIn(CosmeticItemType parType, int parItemId, QQuickItem* parDock);
    /// Makes `parShown` the local account's picked card back, under `parDock`; a back that is already the picked one
    /// is kept, another is replaced.
    static void ShowPickedCardBack(QPointer<ItemVisualLayout>& parShown, QQuickItem* parDock);

private:
    ItemsById cosmeticItemDatas;
    ItemsByReference cosmeticItemDataByReferences;
};

} // namespace Kestrom
