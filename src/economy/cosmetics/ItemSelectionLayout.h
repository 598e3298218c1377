#pragma once

#include "data/records/CosmeticItemData.h"
#include "engine/scene/Node.h"

#include "economy/cosmetics/ItemVisualLayout.h"
Q_MOC_INCLUDE("ui/kit/ScrollView.h")

namespace Kestrom {

class ScrollView;

/// A frame that shows one cosmetic item's visual and sends the command that makes it the account's. In a scroll view
/// the visual is made only once the frame's rectangle comes into view, so that a long grid stays cheap.
class ItemSelectionLayout : public engine::Node {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("abstract")

    LINK(QQuickItem, itemDock);

public:
    /// Null rectangle: always visible. The visual follows on a later frame.
    void SetCosmeticItemData(CosmeticItemData* parCosmeticItemData, QQuickItem* parVisibilityRect = nullptr);
    CosmeticItemData* GetCosmeticItemData() const { return cosmeticItemData; }
    ItemVisualLayout* GetItemVisualLayout() const { return itemVisualLayout; }

    virtual CosmeticItemType GetCosmeticItemType() const = 0;
    virtual void OnSelectButton() = 0;
    virtual void SendSelectionCommand(const QString& parCommandName, const QString& parCommandParameterName);

protected:
    void OnFrame() override;

private:
    QPointer<ItemVisualLayout> itemVisualLayout;
    QPointer<CosmeticItemData> cosmeticItemData;
    QPointer<ScrollView> scrollRect;
    QPointer<QQuickItem> visibilityRect;
    bool isScrollRectLookedUp = false;
};

class AvatarSelectionLayout : public ItemSelectionLayout {
    Q_OBJECT
    QML_ELEMENT

public:
    CosmeticItemType GetCosmeticItemType() const override { return CosmeticItemType::AVATAR; }
    void OnSelectButton() override { SendSelectionCommand("pickAvatar", "avatarId"); }
};

class CardBackSelectionLayout : public ItemSelectionLayout {
    Q_OBJECT
    QML_ELEMENT

public:
    CosmeticItemType GetCosmeticItemType() const override { return CosmeticItemType::CARD_BACK; }
    void OnSelectButton() override { SendSelectionCommand("pickCardBack", "cardBackId"); }
};

class OrbSelectionLayout : public ItemSelectionLayout {
    Q_OBJECT
    QML_ELEMENT

public:
    CosmeticItemType GetCosmeticItemType() const override { return CosmeticItemType::ORB; }
    void OnSelectButton() override { SendSelectionCommand("pickOrb", "orbId"); }
};

class WellSelectionLayout : public ItemSelectionLayout {
    Q_OBJECT
    QML_ELEMENT

public:
    CosmeticItemType GetCosmeticItemType() const override { return CosmeticItemType::WELL; }
    void OnSelectButton() override { SendSelectionCommand("pickWell", "wellId"); }
};

} // namespace Kestrom
