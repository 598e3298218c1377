/*
 * Declares the craft panel as two linked nodes with a plain helper object behind them.
 * CraftCommonLayout keeps the chosen item and the mode and links to CraftCardLayout, which points
 * back to it once Initialise has run and owns a CraftHelper for prices and commands. The inner
 * node reports craft and done clicks as signals, while the card animations are started on the
 * outer one. A choice travels as an optional, so the methods that take one have to accept an empty
 * value.
 */
#pragma once

#include "collection/card_face/CardLayout.h"
#include "data/store/ItemRoom.h"

// Classes such as QuorinButtonDock are only forward declared below, but moc needs the full type
// behind a linked pointer. These includes go into the generated code alone, so users of this
// header do not pull them in.
Q_MOC_INCLUDE("ui/widgets/QuorinButtonDock.h")
Q_MOC_INCLUDE("ui/tooltips/Tooltipable.h")
Q_MOC_INCLUDE("engine/text/Label.h")

namespace Kestrom {

class CollectionLayout;
class CraftCommonLayout;
class DataRoomCollection;
class DataRoomDeck;
class DataRoomDecks;
class Deck;
class DisenchantInfo;
class ItemVisualLayout;
class QuorinButtonDock;
class Tooltipable;
template <class T>
class DataRoom;

/// Prices from the server's table, the value of the copies beyond the deck limits, and the commands.
class CraftHelper {
public:
    CraftHelper();

    int GetCraftValue(const Card& parCard) const;
    int GetDisenchantValue(const Card& parCard) const;
    int GetDisenchantAllCardInExcessValue() const;
    QList<Deck*> GetDecksAlteredByDisenchant(const Kestrom::Item& parItem) const;
    // Static, unlike GetDecksAlteredByDisenchant: the screen comes in as an argument, so no helper
    // has to exist.
    static bool IsEditingADeckAlteredByDisenchant(const CollectionLayout* parScreen, const Kestrom::Item& parItem);
    static bool IsDeckDataRoomAffectedByDisenchant(const DataRoomDeck& parDeck, const Kestrom::Item& parItem);
    void UpdateDisenchantExceptionValues();
    static void SendCraftCardCommand(const Card& parCard, bool parIsGold);
    static void SendDisenchantCardCommand(const Card& parCard, bool parIsGold);
    static void SendDisenchantAllInExcess();

private:
    const DisenchantInfo* PricesOf(const Card& parCard) const;

    // None of these three pointers has a default value, so the constructor has to set them before
    // a price or a deck is looked up.
    DataRoom<DisenchantInfo>* disenchantDataRoom;
    DataRoomDecks* decks;
    DataRoomCollection* collection;
    QList<qint64> disenchantExeptionIds;
};

/// The buttons of the craft panel and the values they trade.
class CraftCardLayout : public engine::Node {
    Q_OBJECT
    QML_ELEMENT

    LINK(Kestrom::QuorinButtonDock, disenchantCardButton);
    LINK(Kestrom::QuorinButtonDock, craftCardButton);
    LINK(Kestrom::QuorinButtonDock, doneButton);
    LINK(Kestrom::QuorinButtonDock, disenchantAllCardInExcessButton);
    LINK(QQuickItem, disenchantPanel);
    LINK(QQuickItem, donePanel);
    FIELD(double, craftAnimationDuration, 1.5);
    FIELD(double, disenchantAnimationDuration, 1.5);
    LINK(Kestrom::Tooltipable, disenchantCardTooltip);
    LINK(engine::Label, disenchantCardDustValueText);
    LINK(engine::Label, craftCardDustValueText);

public:
    // CRAFT has the value 0 and NONE the value 2, so a zeroed mode would mean a craft. The field
    // that holds the mode therefore starts from NONE by name.
    enum class TransformationMode { CRAFT, DISENCHANT, NONE };

    // Has to run before code that goes through craftCommonLayout, which is null until then. The
    // pointer is raw and does not clear itself if the frame is destroyed.
    void Initialise(CraftCommonLayout* parFrame) { craftCommonLayout = parFrame; }
    void SetSelectedCard(const std::optional<Kestrom::Item>& parItem);
    void SetCanCraft(bool parCanCraft);
    void ShowDonePanel(bool parIsShown) { engine::SetActive(donePanel, parIsShown); }
    void OnCraftButton();
    void OnDisenchantButton();
    void OnDisenchantAllCardInExcessButton();
    // Hides nothing itself: it only emits onDone, and the panel is switched by a separate call to
    // ShowDonePanel.
    void OnDoneButton() { emit onDone(); }
    void ConfirmDisenchant();
    void UpdateButtons(const Kestrom::Item& parItem, int parCraftValue);
    void UpdateDisenchantAllExcessValue(const std::optional<Kestrom::Item>& parItem);
    void UpdateDisenchantButtonAvailability(const std::optional<Kestrom::Item>& parItem);
    void UpdateDisenchantExceptionValues();
    bool IsWaitingForAnimation() const { return isWaitingForAnimation; }

signals:
    void onDone();
    /// After the panel's own handling of the craft button.
    void onCraftClicked();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine Transform(TransformationMode parMode);

    bool canCraft = true;
    bool isWaitingForAnimation = false;
    CraftCommonLayout* craftCommonLayout = nullptr;
    TransformationMode currenTransformationMode = TransformationMode::NONE;
    std::unique_ptr<CraftHelper> craftHelper;
};

/// The craft panel: the chosen card, the dust that the player has, and the animations of a trade.
class CraftCommonLayout : public engine::Node {
    Q_OBJECT
    QML_ELEMENT

    LINK(QQuickItem, selectedCardDock);
    LINK(QQuickItem, cardBackDock);
    LINK(QQuickItem, craftCardAnimator);
    LINK(QQuickItem, disenchantCardAnimator);
    LINK(Kestrom::CraftCardLayout, craftCardPanel);
    LINK(engine::Label, playerDustCountText);

public:
    void SetCurrentMode(CraftMode parMode);
    /// None clears the choice.
    void UpdateCard(const std::optional<Kestrom::Item>& parItem);
    // Hands out a reference to the member, so a caller that needs the old choice after a later
    // change has to copy it.
    const std::optional<Kestrom::Item>& GetSelectedCardItem() const { return selectedCardItem; }
    CollectionLayout* GetCollectionLayout() const { return collectionLayout; }
    void SetCollectionLayout(CollectionLayout* parScreen) { collectionLayout = parScreen; }
    CraftMode GetCurrentCraftMode() const { return currentCraftMode; }
    CardLayout* GetCardLayout() const { return selectedCardLayout; }
    // Both trades share PlayAnimation and differ only in the animator item passed to it.
    void PlayCraftAnimation() { PlayAnimation(craftCardAnimator); }
    void PlayDisenchantAnimation() { PlayAnimation(disenchantCardAnimator); }
    void EnableCraftButtons();
    void DisableCraftButtons();
    void UpdateFields();
    void CollectionItemChanged(const Kestrom::Item& parItem);

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void PlayAnimation(QQuickItem* parAnimation);

    std::optional<Kestrom::Item> selectedCardItem;
    CardLayout* selectedCardLayout = nullptr;
    /// The account's picked card back, shown while no card is picked.
    QPointer<ItemVisualLayout> currentCardBack;
    bool isReady = false;
    // Turns null by itself when the collection screen is destroyed, so GetCollectionLayout can
    // return null even after a screen was set.
    QPointer<CollectionLayout> collectionLayout;
    CraftMode currentCraftMode = CraftMode::CARD;
};

} // namespace Kestrom
