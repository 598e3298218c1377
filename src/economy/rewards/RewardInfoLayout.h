#pragma once

#include "data/Enums.h"
#include "engine/picture/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"

// The small icons that say what a quest, an objective, a daily cell or a reward gives.
namespace Kestrom {

class ItemVisualLayout;

/// One reward as a small icon, made from the interface's template of its kind and filled from a short value.
class RewardInfoLayout : public engine::Node {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("abstract")

public:
    virtual RewardType GetRewardType() const = 0;
    /// A number, a card id or a cosmetic item's reference, by kind.
    virtual void Initialise(QString parValue) = 0;

    /// Made from the interface's template of that kind, under the dock; null, and no icon, for a kind without one.
    static RewardInfoLayout* Create(RewardType parRewardType, QQuickItem* parDock);
};

/// A picture and the value as it is written.
class RewardInfoGenericLayout : public RewardInfoLayout {
    Q_OBJECT
    QML_ELEMENT

    LINK(engine::Label, countText);
    FIELD(Kestrom::RewardType, rewardType);

public:
    RewardType GetRewardType() const override { return rewardType; }
    void Initialise(QString parValue) override;
};

/// A chest, with the number only from two up.
class RewardInfoChestGenericLayout : public RewardInfoGenericLayout {
    Q_OBJECT
    QML_ELEMENT

public:
    void Initialise(QString parValue) override;
};

class RewardInfoCardLayout : public RewardInfoLayout {
    Q_OBJECT
    QML_ELEMENT

    LINK(engine::Sprite, cardImage);

public:
    RewardType GetRewardType() const override { return RewardType::CARD; }
    void Initialise(QString parValue) override;

protected:
    virtual bool IsGold() const { return false; }
};

class RewardInfoGoldCardLayout : public RewardInfoCardLayout {
    Q_OBJECT
    QML_ELEMENT

public:
    RewardType GetRewardType() const override { return RewardType::GOLD_CARD; }

protected:
    bool IsGold() const override { return true; }
};

class RewardInfoCosmeticItemLayout : public RewardInfoLayout {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("abstract")

    LINK(QQuickItem, itemDock);

public:
    void Initialise(QString parValue) override;

    QPointer<ItemVisualLayout> itemVisualLayout;
};

class RewardInfoAvatarLayout : public RewardInfoCosmeticItemLayout {
    Q_OBJECT
    QML_ELEMENT

public:
    RewardType GetRewardType() const override { return RewardType::AVATAR; }
};

class RewardInfoCardBackLayout : public RewardInfoCosmeticItemLayout {
    Q_OBJECT
    QML_ELEMENT

public:
    RewardType GetRewardType() const override { return RewardType::CARD_BACK; }
};

class RewardInfoOrbLayout : public RewardInfoCosmeticItemLayout {
    Q_OBJECT
    QML_ELEMENT

public:
    RewardType GetRewardType() const override { return RewardType::ORB; }
};

/// A well is given by its reference like the other items, and shown as itself rather than as that word.
class RewardInfoWellLayout : public RewardInfoCosmeticItemLayout {
    Q_OBJECT
    QML_ELEMENT

public:
    RewardType GetRewardType() const override { return RewardType::WELL; }
};

} // namespace Kestrom
