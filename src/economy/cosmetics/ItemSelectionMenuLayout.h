#pragma once

#include "data/records/CosmeticItemData.h"
#include "data/store/DataManager.h"
#include "data/store/Room.h"
#include "engine/scene/Node.h"

#include <QQmlComponent>

Q_MOC_INCLUDE("ui/kit/ScrollView.h")

namespace Kestrom {

class ItemSelectionLayout;
class ProfileItemLayout;
class ScrollView;

/// The grid of one kind of cosmetic item in which the player picks the one that the account uses. It is built once,
/// when first shown; after that, showing it only refreshes what is owned and which item is in use.
class ItemSelectionMenuLayout : public engine::Node {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("abstract")

    LINK(QQmlComponent, itemSelectionLayoutTemplate);
    LINK(QQmlComponent, profileItemLayoutTemplate);
    LINK(Kestrom::ScrollView, scrollPanel);

public:
    void Display();
    void Hide();
    /// The tile of an item, none for an item without one.
    ProfileItemLayout* GetProfileItemLayout(qint64 parItemId) const { return profileItemLayouts.value(parItemId); }
    bool IsInitialised() const { return isInitialised; }

protected:
    virtual void Initialise() = 0;
    virtual int GetSelectedModelId() const = 0;
    virtual QList<qint64> GetOwnedItemIds() const = 0;

    void OnDisable() override;

    QList<CosmeticItemData*> cosmeticItemDatas;
    QString roomName;
    QPointer<RecordRoom> dataRoom;
    QHash<qint64, QPointer<ItemSelectionLayout>> itemSelectionLayouts;
    QHash<qint64, QPointer<ProfileItemLayout>> profileItemLayouts;
    bool isInitialised = false;

private:
    void Build();
    void Refresh();
    void UpdateFields();
    void StopFollowingAccount();

    QMetaObject::Connection accountSubscription;
};

/// What differs between the four grids: the record class, its room and the account's field.
template <class T>
class TypedItemSelectionMenuLayout : public ItemSelectionMenuLayout {
protected:
    void InitialiseItems(CosmeticItemType parType, const QString& parRoomName);
    QList<qint64> GetOwnedItemIds() const override {
        QList<qint64> locIds;
        if (const auto* locRoom = dynamic_cast<const DataRoom<T>*>(dataRoom.data()))
            for (const T* locItem : locRoom->GetDatas())
                locIds.append(locItem->id);
        return locIds;
    }
};

class AvatarSelectionMenuLayout : public TypedItemSelectionMenuLayout<Avatar> {
    Q_OBJECT
    QML_ELEMENT

protected:
    void Initialise() override;
    int GetSelectedModelId() const override;
};

class CardBackSelectionMenuLayout : public TypedItemSelectionMenuLayout<CardBack> {
    Q_OBJECT
    QML_ELEMENT

protected:
    void Initialise() override;
    int GetSelectedModelId() const override;
};

class OrbSelectionMenuLayout : public TypedItemSelectionMenuLayout<Orb> {
    Q_OBJECT
    QML_ELEMENT

protected:
    void Initialise() override;
    int GetSelectedModelId() const override;
};

class WellSelectionMenuLayout : public TypedItemSelectionMenuLayout<Well> {
    Q_OBJECT
    QML_ELEMENT

protected:
    void Initialise() override;
    int GetSelectedModelId() const override;
};

} // namespace Kestrom
