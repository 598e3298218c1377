#pragma once

#include "data/records/SmallRecords.h"
#include "economy/rewards/Reward.h"

// One message for each kind of reward that the server grants, each filling the panel of its kind.
namespace Kestrom {

class Item;

class GoldMinerReward : public QuantityReward {
    Q_OBJECT

protected:
    RewardType GetRewardType() const override { return RewardType::GOLD_MINER; }
};

class MiniChestReward : public QuantityReward {
    Q_OBJECT

protected:
    RewardType GetRewardType() const override { return RewardType::MINI_CHEST; }
};

class ArenaTicketReward : public QuantityReward {
    Q_OBJECT

protected:
    RewardType GetRewardType() const override { return RewardType::ARENA_TICKET; }
    QString GetText() const override;
};

class PhantomArenaTicketReward : public QuantityReward {
    Q_OBJECT

protected:
    RewardType GetRewardType() const override { return RewardType::PHANTOM_ARENA_TICKET; }
    QString GetText() const override;
};

class ArenaPointReward : public QuantityReward {
    Q_OBJECT

protected:
    RewardType GetRewardType() const override { return RewardType::ARENA_POINTS; }
    QString GetText() const override;
};

class ArenaTicketFragmentReward : public QuantityReward {
    Q_OBJECT

protected:
    RewardType GetRewardType() const override { return RewardType::ARENA_TICKET_FRAGMENT; }
    void FillPanel(EntryRewardLayout& parPanel) override;
};

/// Every colour of chest is shown on the one chest panel.
class ChestReward : public QuantityReward {
    Q_OBJECT
    FIELD(Kestrom::AccountChest::ChestType, type);

protected:
    RewardType GetRewardType() const override { return RewardType::BLUE_CHEST; }
    void FillPanel(EntryRewardLayout& parPanel) override;
    QString GetInfoValue() const override { return QString::number(quantity); }
    RewardType GetInfoType() const override {
        return type == AccountChest::ChestType::PINK ? RewardType::PINK_CHEST : RewardType::BLUE_CHEST;
    }
};

class CardReward : public Reward {
    Q_OBJECT
    /// Written "[12,12,7]": a card given twice is two copies.
    FIELD(QString, ids);

public:
    /// One item per card, in the order of first appearance, with its copies.
    QList<Item> GetCardItems(bool parAreGold) const;

    QList<int> cardIds;

protected:
    void Initialize() override;
    RewardType GetRewardType() const override { return RewardType::CARD; }
    void FillPanel(EntryRewardLayout& parPanel) override;
    QString GetInfoValue() const override;
};

class GoldCardReward : public CardReward {
    Q_OBJECT

protected:
    RewardType GetRewardType() const override { return RewardType::GOLD_CARD; }
    void FillPanel(EntryRewardLayout& parPanel) override;
};

/// An avatar, orb, card back or well.
class CosmeticItemReward : public Reward {
    Q_OBJECT
    FIELD(int, modelId);

protected:
    virtual CosmeticItemType GetItemType() const = 0;
    void FillPanel(EntryRewardLayout& parPanel) override;
    QString GetInfoValue() const override;
};

class AvatarReward : public CosmeticItemReward {
    Q_OBJECT

protected:
    RewardType GetRewardType() const override { return RewardType::AVATAR; }
    CosmeticItemType GetItemType() const override { return CosmeticItemType::AVATAR; }
};

class OrbReward : public CosmeticItemReward {
    Q_OBJECT

protected:
    RewardType GetRewardType() const override { return RewardType::ORB; }
    CosmeticItemType GetItemType() const override { return CosmeticItemType::ORB; }
};

class CardBackReward : public CosmeticItemReward {
    Q_OBJECT

protected:
    RewardType GetRewardType() const override { return RewardType::CARD_BACK; }
    CosmeticItemType GetItemType() const override { return CosmeticItemType::CARD_BACK; }
};

class WellReward : public CosmeticItemReward {
    Q_OBJECT

protected:
    RewardType GetRewardType() const override { return RewardType::WELL; }
    CosmeticItemType GetItemType() const override { return CosmeticItemType::WELL; }
};

class BundleReward : public Reward {
    Q_OBJECT
    FIELD(int, marketId);

protected:
    RewardType GetRewardType() const override { return RewardType::BUNDLE; }
    void FillPanel(EntryRewardLayout& parPanel) override;
};

/// A part of the game that opens to the player. Finishing the prologue shows nothing: it only sends the player home.
class FeatureReward : public Reward {
    Q_OBJECT
    FIELD(int, featureId);

public:
    static constexpr int ARENA_ID = 0;
    static constexpr int RANKED_ID = 1;
    static constexpr int MAIN_MENU_ID = 2;
    static constexpr int CRAFTING_ID = 3;
    static constexpr int QUEST_PACK_COMPLETED_ID = 4;

    /// Marks the prologue as just finished as soon as the line arrives, before it waits its turn.
    engine::Routine Run() override;

protected:
    engine::Routine ConcreteRun() override;
    RewardType GetRewardType() const override { return RewardType::FEATURE; }
    void FillPanel(EntryRewardLayout& parPanel) override;
};

class ActReward : public Reward {
    Q_OBJECT
    FIELD(int, actId);

protected:
    RewardType GetRewardType() const override { return RewardType::ACT; }
    void FillPanel(EntryRewardLayout& parPanel) override;
};

/// Made by the client when a match has made a blueprint unlockable.
class BlueprintReward : public Reward {
    Q_OBJECT
    FIELD(QString, blueprintName);

protected:
    RewardType GetRewardType() const override { return RewardType::BLUEPRINT; }
    void FillPanel(EntryRewardLayout& parPanel) override;
};

} // namespace Kestrom
