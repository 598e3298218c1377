#pragma once

#include "data/records/SmallRecords.h"
#include "economy/rewards/RewardLayout.h"
#include "engine/picture/Sprite.h"

// The panels of the reward overlay that show more than a line of text.
namespace Kestrom {

class MultipleCardsZoomLayout;
class ItemSelectionLayout;
class ActLayout;
class Blueprint;

class CardRewardLayout : public EntryRewardLayout {
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("collection/card_face/CardZoomLayout.h")

    LINK(Kestrom::MultipleCardsZoomLayout, cardsZoomLayout);
};

/// An avatar, orb, card back or well, in the frame that its pickers show it in, with its name.
class CosmeticItemRewardLayout : public EntryRewardLayout {
    Q_OBJECT
    QML_ELEMENT

    LINK(QQuickItem, selectionLayoutDock);
    /// An `ItemSelectionLayout` of the panel's kind of item.
    LINK(QQmlComponent, itemSelectionTemplate);

public:
    void DisplayItem(CosmeticItemType parCosmeticItemType, int parModelId);

    QPointer<ItemSelectionLayout> itemSelectionLayout;
};

/// The picture of one colour of chest.
class ChestRewardPicture : public QObject {
    Q_OBJECT
    QML_ELEMENT

    /// The kind's name, "BLUE", "ORANGE" or "PINK": the chest records' kinds are not known to scenes.
    FIELD(QString, chestType);
    LINK(QQmlComponent, chestTemplate);
};

class ChestRewardLayout : public EntryRewardLayout {
    Q_OBJECT
    QML_ELEMENT

    LINK(QQuickItem, chestDock);
    LIST(Kestrom::ChestRewardPicture, chestPictures);

public:
    /// Adds the picture of that colour over the earlier ones; a colour without a picture adds nothing.
    void SetChestImage(AccountChest::ChestType parType);
};

class BundleRewardLayout : public EntryRewardLayout {
    Q_OBJECT
    QML_ELEMENT

    LINK(engine::Sprite, bundleImage);
};

class BlueprintRewardLayout : public EntryRewardLayout {
    Q_OBJECT
    QML_ELEMENT
    /// A blueprint summary.
    LINK(QQuickItem, blueprintLayout);

public:
    void SetBlueprint(const Blueprint* parBlueprint);
};

/// An act of the solo campaign that has opened.
class ActRewardLayout : public EntryRewardLayout {
    Q_OBJECT
    QML_ELEMENT

    /// Where the act's tile stands.
    LINK(QQuickItem, rewardDock);

public:
    void SetActId(int parActId);
    /// An open solo screen shows its lanes again, and the act's lock opens.
    void OnRewardComplete() override;

    /// The act's tile, made at the first act won.
    QPointer<ActLayout> actLayout;
};

/// A ticket being put together, piece by piece.
class ArenaTicketFragmentLayout : public engine::Node {
    Q_OBJECT
    QML_ELEMENT

    LINK(QQuickItem, arenaTicketStateImage);
    LINK(QQuickItem, state0);
    LINK(QQuickItem, state1);
    LINK(QQuickItem, state2);
    LINK(QQuickItem, state3);

public:
    /// Another number leaves the picture as it was.
    void SetProgression(int parProgression);
};

class ArenaTicketFragmentRewardLayout : public EntryRewardLayout {
    Q_OBJECT
    QML_ELEMENT

    LINK(QQuickItem, arenaTicketFragmentDock);
    LINK(QQmlComponent, arenaTicketFragmentTemplate);

public:
    void Display(int parQuantity);

    QPointer<ArenaTicketFragmentLayout> arenaTicketFragmentLayout;
};

} // namespace Kestrom
