#pragma once

#include "data/Enums.h"
#include "engine/scene/Node.h"

Q_MOC_INCLUDE("data/cards/CardManager.h")

namespace Kestrom {

class BlueprintManager;
class CardManager;
class CosmeticItemManager;
class DailyRewardManager;
class LoadingHintManager;
class QuestManager;

/// The colours in which an item of one rarity is listed.
class ItemRarityColor : public QObject {
    Q_OBJECT
    QML_ELEMENT

    FIELD(Kestrom::ItemRarity, itemRarity);
    FIELD(QColor, textColor);
    FIELD(QColor, borderColor);
};

/// The row in which a cosmetic item of one type is offered.
class ItemSelectionTemplate : public QObject {
    Q_OBJECT
    QML_ELEMENT

    FIELD(Kestrom::CosmeticItemType, cosmeticItemType);
    LINK(QQmlComponent, row);
};

/// Holds the managers of the packaged content, and finds packaged pictures and templates by name.
class ResourceManager : public engine::Node {
    Q_OBJECT
    QML_ELEMENT

    LINK(Kestrom::CardManager, cardManager);
    LIST(Kestrom::ItemRarityColor, itemRarityColors);
    LIST(Kestrom::ItemSelectionTemplate, itemSelectionTemplates);
    FIELD(QString, quorinTheme);
    FIELD(QString, introTransition);

public:
    // The features own these classes, so the root makes them: see app/PackagedContent.cpp.
    CosmeticItemManager* cosmeticItemManager = nullptr;
    QuestManager* questManager = nullptr;
    BlueprintManager* blueprintManager = nullptr;
    DailyRewardManager* dailyRewardManager = nullptr;
    LoadingHintManager* loadingHintManager = nullptr;

    CosmeticItemManager* GetCosmeticItemManager() const { return cosmeticItemManager; }
    QuestManager* GetQuestManager() const { return questManager; }
    BlueprintManager* GetBlueprintManager() const { return blueprintManager; }
    DailyRewardManager* GetDailyRewardManager() const { return dailyRewardManager; }
    LoadingHintManager* GetLoadingHintManager() const { return loadingHintManager; }

    /// The name itself if a picture is packaged under it, else empty.
    static QString GetSprite(const QString& parName);
    /// Null, with an error, for a shore that is not packaged.
    static QQmlComponent* LoadShoreTemplate(const QString& parShoreName);
    /// Never null: a rarity or a type without a row is a `Failure`.
    const ItemRarityColor* GetItemRarityColor(ItemRarity parRarity) const;
    QQmlComponent* GetSelectionTemplate(CosmeticItemType parType) const;
};

} // namespace Kestrom
