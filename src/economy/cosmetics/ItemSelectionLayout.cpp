/*
 * Keeps a frame's visual in step with the item it was given, and sends the command that picks that
 * item. SetCosmeticItemData only stores the item and rectangle; OnFrame compares the stored item
 * with the visual shown and makes or replaces it. SendSelectionCommand reads the same two members.
 */
#include "economy/cosmetics/ItemSelectionLayout.h"

#include "app/ApplicationManager.h"
#include "economy/cosmetics/CosmeticItemManager.h"
#include "economy/cosmetics/ItemVisualLayout.h"
#include "link/net/WorldNetworkManager.h"
#include "ui/kit/ScrollView.h"

namespace Kestrom {

void ItemSelectionLayout::SetCosmeticItemData(CosmeticItemData* parCosmeticItemData, QQuickItem* parVisibilityRect) {
    cosmeticItemData = parCosmeticItemData;
    visibilityRect = parVisibilityRect;
}

void ItemSelectionLayout::OnFrame() {
    // The walk up the parents runs once, even if it finds no scroll view, so the frame must
    // already be in its final place by its first OnFrame.
    if (!isScrollRectLookedUp) {
        isScrollRectLookedUp = true;
        for (QQuickItem* locParent = itemDock ? itemDock->parentItem() : parentItem(); locParent && !scrollRect;
             locParent = locParent->parentItem())
            scrollRect = qobject_cast<ScrollView*>(locParent);
    }
    if (scrollRect && visibilityRect && !scrollRect->IsInView(visibilityRect))
        return;
    // The visual stays when its reference matches, and also when the stored item is null: clearing
    // the item does not remove what is shown.
    if (itemVisualLayout &&
        (!cosmeticItemData || (itemVisualLayout->GetItemData() &&
                               itemVisualLayout->GetItemData()->reference == cosmeticItemData->reference)))
        return;
    if (!itemVisualLayout && !cosmeticItemData)
        return;
    if (itemVisualLayout)
        engine::Destroy(itemVisualLayout);
    if (cosmeticItemData)
        itemVisualLayout = CosmeticItemManager::Get().GetCosmeticItemInstanceByReference(
            cosmeticItemData->reference, itemDock ? itemDock.data() : this);
}

void ItemSelectionLayout::SendSelectionCommand(const QString& parCommandName, const QString& parCommandParameterName) {
    const CosmeticItemData* locItem = itemVisualLayout ? itemVisualLayout->GetItemData() : nullptr;
    // A tile can be pressed before its visual exists; the item it was given is the one meant.
    if (!locItem)
        locItem = cosmeticItemData;
    if (!locItem)
        return engine::Log::Warning(parCommandName + " without an item");
    WorldNetworkManager& locWorld = engine::Require(ApplicationManager::worldNetworkManager, "world connection");
    // The parameter is appended first so that it is in place when the command is sent.
    locWorld.AppendParameter(parCommandParameterName, locItem->id);
    locWorld.SendCommand(parCommandName);
}

} // namespace Kestrom
