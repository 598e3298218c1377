#pragma once

#include "data/records/SmallRecords.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "engine/tween/Animator.h"
#include "ui/kit/Clickable.h"
#include "ui/widgets/QuorinButtonDock.h"

#include <QMap>

Q_MOC_INCLUDE("economy/chests/CardRevealFx.h")

namespace Kestrom {

class BlueChestCardRevealFx;
class Card;
class GameCard;
class ChestOpeningLayout;
class PinkChestItemRevealFx;

/// One chest model: it glows under the pointer, and a click opens it.
class ChestLayout : public engine::Node {
    Q_OBJECT
    QML_ELEMENT

    /// The value name of its `AccountChest::ChestType`, such as "BLUE".
    FIELD(QString, chestTypeName);
    LINK(engine::Animator, animator);
    LINK(Kestrom::Clickable, clickArea);

public:
    /// While a prompt, the buy dialog or a reward is up.
    static bool IsInputDisabled();
    void SetClickable(bool parIsClickable) { clickArea->interactable = parIsClickable; }

    AccountChest::ChestType chestType = AccountChest::ChestType::BLUE;
    QPointer<ChestOpeningLayout> chestOpeningLayout;

protected:
    void OnCreate() override;
};

/// The controls of the chest screen: a button and a count for each type, the Continue panel, the way to the shop
/// and the reroll buttons.
class ChestOpeningUiLayout : public engine::Node {
    Q_OBJECT
    QML_ELEMENT

    LINK(Kestrom::QuorinButtonDock, blueChestButton);
    LINK(Kestrom::QuorinButtonDock, pinkChestButton);
    LINK(Kestrom::QuorinButtonDock, orangeChestButton);
    LINK(engine::Label, blueChestCountText);
    LINK(engine::Label, pinkChestCountText);
    LINK(engine::Label, orangeChestCountText);
    LINK(QQuickItem, chestPanel);
    LINK(QQuickItem, continuePanel);
    LINK(Kestrom::QuorinButtonDock, continueButton);
    LINK(QQuickItem, marketShortcutPanel);
    LINK(Kestrom::QuorinButtonDock, marketShortcutButton);
    LIST(Kestrom::QuorinButtonDock, rerollButtons);
    /// The chosen type, for the look of its button.
    SHOWN(int, selectedChestIndex);

public:
    /// True from the start of an opening until Continue, on the loaded chest screen; the rewards wait meanwhile.
    static bool IsAnyChestOpening();

    void SetChestOpeningSceneLayout(ChestOpeningLayout* parChestOpeningLayout);
    void StartChestOpening();
    bool IsInChestOpening() const { return isInChestOpening; }
    void DisplayDefaultState();
    void DisplayContinueState();
    void EnableRerollButton(int parButtonIndexId, int parCardId);
    void OnRerollButton(int parButtonIndex);
    int GetRerolledCardIndex() const { return rerolledCardIndex; }
    void OnContinueButton();
    void OnChestClick(AccountChest::ChestType parType);
    void OnBlueChestClick() { OnChestClick(AccountChest::ChestType::BLUE); }
    void OnPinkChestClick() { OnChestClick(AccountChest::ChestType::PINK); }
    void OnOrangeChestClick() { OnChestClick(AccountChest::ChestType::ORANGE); }
    void OnMarketShortcutButtonClick();
    void ShowMarketShortcutButton();
    void AutoSelectChest();
    void UpdateFields();

    AccountChest::ChestType selectedChestType = AccountChest::ChestType::BLUE;
    bool isFirstChestDisplay = true;
    bool isInChestOpening = false;
    QList<int> rerollButtonCardIds;
    int rerolledCardIndex = -1;

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    QPointer<ChestOpeningLayout> chestOpeningLayout;
};

/// The chest screen: the chosen chest on its stand, and the cards or items of an opening, which fly out of it and
/// are turned over one by one.
class ChestOpeningLayout : public engine::Node {
    Q_OBJECT
    QML_ELEMENT

    LIST(QQmlComponent, chestTemplates);
    LINK(engine::Animator, chestCameraAnimator);
    LIST(QQuickItem, cardDocks);
    LIST(QQuickItem, itemDocks);
    LINK(QQuickItem, chestDock);
    LINK(QQuickItem, chestAppearanceFx);
    LINK(QQmlComponent, blueCardRevealTemplate);
    LINK(QQmlComponent, pinkItemRevealTemplate);
    /// A `GameCard`: the card of a reveal is the match's card, out of any match.
    LINK(QQmlComponent, cardTemplate);
    LINK(Kestrom::ChestOpeningUiLayout, chestOpeningUiLayout);
    FIELD(double, timeToChestOpening, 2.5);
    /// How many items the pink chest being opened holds, for the row to make room for each.
    SHOWN(int, itemRowLength);

public:
    void OpenChest();
    void PlayBlueChestOpening(QList<int> parCardIds, QList<int> parGoldCardIds, QList<int> parRerollCardIds);
    void PlayPinkChestOpening(QList<int> parGoldCardIdTable, QList<int> parAvatarIdTable, QList<int> parOrbIdTable,
                              QList<int> parCardbackIdTable, QList<int> parWellIdTable, QList<int> parEmoteIdTable);
    void RevealElement();
    void ResetLayout();
    engine::Routine RerollCard(int parCardId);
    engine::Routine SelectChest(AccountChest::ChestType parChestType);
    int ElementToRevealCount() const { return elementToRevealCount; }
    /// Still while the scene slides in or out, and moving once it has come.
    void SetCameraActive(bool parIsActive);
    int RevealedElementCount() const { return revealedElementCount; }
    QList<BlueChestCardRevealFx*> CardReveals() const { return cardRevealFxs; }
    QList<PinkChestItemRevealFx*> ItemReveals() const { return itemRevealFxs; }

    QMap<AccountChest::ChestType, ChestLayout*> chests;
    QPointer<ChestLayout> currentSelectedChest;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    engine::Routine LaunchCards();
    engine::Routine LaunchItems();
    PinkChestItemRevealFx* NewItemReveal();
    /// A card object in the place, showing its face as a chest shows it.
    GameCard& NewCard(QQuickItem* parDock);
    /// Gives the card object its record, as a card of no match.
    static void ShowCard(GameCard& parCard, Card* parRecord);
    /// True when there is nothing to turn over.
    bool ShowContinueWhenAllRevealed();

    QList<BlueChestCardRevealFx*> cardRevealFxs;
    /// The card object of each kept blue reveal.
    QHash<const BlueChestCardRevealFx*, QPointer<GameCard>> cardVisuals;
    QList<PinkChestItemRevealFx*> itemRevealFxs;
    int elementToRevealCount = 0;
    int revealedElementCount = 0;
    engine::RoutineHandle selection;
};

} // namespace Kestrom
