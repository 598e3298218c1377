#include "economy/cosmetics/ItemVisualLayout.h"

#include "data/Utils.h"
#include "data/localisation/Localise.h"
#include "data/records/CosmeticItemData.h"

namespace Kestrom {

void EmoteVisualLayout::Initialise(CosmeticItemData* parCosmeticItemData) {
    ItemVisualLayout::Initialise(parCosmeticItemData);
    if (bubbleText && parCosmeticItemData)
        bubbleText->SetText(Localise(Utils::ToMacroCase(parCosmeticItemData->reference) + "_NAME"));
}

} // namespace Kestrom
