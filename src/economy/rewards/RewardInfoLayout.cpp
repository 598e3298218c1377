/*
 * Makes the small icon for a kind of reward from the interface's templates and fills it from one
 * string. Create builds the icon under a dock and may return null. The caller then calls
 * Initialise, and each class reads the string its own way: as plain text, a count, a card id or an
 * item's reference.
 */
#include "economy/rewards/RewardInfoLayout.h"

#include "data/cards/Card.h"
#include "data/cards/CardManager.h"
#include "data/store/DataManager.h"
#include "economy/cosmetics/CosmeticItemManager.h"
#include "economy/cosmetics/ItemVisualLayout.h"
#include "engine/scene/Objects.h"
#include "engine/text/Convert.h"
#include "engine/text/Markup.h"
#include "ui/GuiManager.h"

namespace Kestrom {

RewardInfoLayout* RewardInfoLayout::Create(RewardType parRewardType, QQuickItem* parDock) {
    // A template says its kind only once made, so each is tried in turn; there are a handful.
    for (QQmlComponent* locTemplate : GuiManager::Get().rewardInfoTemplates) {
        auto* locIcon = engine::Instantiate<RewardInfoLayout>(locTemplate, parDock);
        if (locIcon && locIcon->GetRewardType() == parRewardType)
            return locIcon;
        // Each template tried is already made under the dock, so a rejected icon is hidden and
        // destroyed here; otherwise it would stay beside the right one.
        engine::SetActive(locIcon, false);
        engine::Destroy(locIcon);
    }
    return nullptr;
}

void RewardInfoGenericLayout::Initialise(QString parValue) {
    if (countText)
        countText->SetText(engine::markup::Escape(parValue));
}

void RewardInfoChestGenericLayout::Initialise(QString parValue) {
    bool locIsNumber = false;
    const int locCount = parValue.toInt(&locIsNumber);
    if (!countText)
        return;
    // "3" shows 3, while "1", an empty value or a word hides the label.
    engine::SetActive(countText, locIsNumber && locCount >= 2);
    if (locIsNumber && locCount >= 2)
        countText->SetText(QString::number(locCount));
}

void RewardInfoCardLayout::Initialise(QString parValue) {
    const QStringList locPieces = parValue.split('|');
    // Splitting gives at least one piece even for an empty value, so taking the first below is
    // valid. "12|15" logs the warning and shows card 12.
    if (locPieces.size() != 1)
        engine::Log::Warning("Too many cards in Quest reward");
    const int locId = engine::Parse<int>(locPieces.first().trimmed());
    const DataManager& locStore = DataManager::Get();
    const Card* locCard = IsGold() ? locStore.GetData<GoldCard>(locId) : locStore.GetData<Card>(locId);
    if (cardImage)
        cardImage->name = locCard ? CardManager::Get().GetTokenIllustationSprite(locCard) : QString();
}

void RewardInfoCosmeticItemLayout::Initialise(QString parValue) {
    if (itemVisualLayout)
        engine::Destroy(itemVisualLayout);
    itemVisualLayout = CosmeticItemManager::Get().GetCosmeticItemInstanceByReference(parValue, itemDock);
}

} // namespace Kestrom
