#pragma once

#include "collection/blueprints/Blueprint.h"
#include "data/store/ItemRoom.h"
#include "engine/scene/Node.h"

Q_MOC_INCLUDE("engine/text/Label.h")
Q_MOC_INCLUDE("engine/picture/Sprite.h")
Q_MOC_INCLUDE("ui/kit/Clickable.h")
Q_MOC_INCLUDE("ui/kit/ScrollView.h")
Q_MOC_INCLUDE("ui/widgets/QuorinButtonDock.h")
Q_MOC_INCLUDE("collection/card_face/CardZoomLayout.h")
Q_MOC_INCLUDE("collection/editor/DeckContentLayout.h")
Q_MOC_INCLUDE("collection/crafting/CraftLayouts.h")

namespace engine {
class Label;
class Sprite;
} // namespace engine

namespace Kestrom {

class CardZoomLayout;
class Clickable;
class CollectionLayout;
class CraftCommonLayout;
class DeckContentLayout;
class QuorinButtonDock;
class ScrollView;

/// The summary of a blueprint: name, picture, average cost and lands.
class BlueprintLayout : public engine::Node {
    Q_OBJECT
    QML_ELEMENT

    LINK(engine::Label, nameText);
    LINK(engine::Label, descriptionText);
    LINK(engine::Label, quorinAverageText);
    LINK(engine::Sprite, illustration);
    LINK(QQuickItem, landCostNeutralPanel);
    LINK(QQuickItem, landCostGreenPanel);
    LINK(QQuickItem, landCostBluePanel);
    LINK(QQuickItem, landCostRedPanel);
    LINK(QQuickItem, landCostYellowPanel);

public:
    void Initialise(const Blueprint* parBlueprint);
    const Blueprint* GetBlueprint() const { return blueprint; }
    virtual void UpdateFields();

protected:
    void OnEnable() override;

    const Blueprint* blueprint = nullptr;
};

/// A tile of the chooser: the summary, with how much of it the player owns or what unlocks it.
class BlueprintItemLayout : public BlueprintLayout {
    Q_OBJECT
    QML_ELEMENT

    LINK(Kestrom::Clickable, interactionButton);
    LINK(QQuickItem, indicatorNew);
    LINK(QQuickItem, indicatorFull);
    LINK(QQuickItem, lockedPanel);
    LINK(engine::Label, completionText);
    LINK(QQuickItem, completionProgressPanel);
    LINK(QQuickItem, lockedImage);
    LINK(engine::Label, lockRequirementText);
    LINK(engine::Label, lockRequirementParameter);

public:
    void UpdateFields() override;
    void OnItemClicked();

protected:
    void OnCreate() override;
};

/// The blueprints to start a deck from, and the way to start an empty one.
class BlueprintSelectionLayout : public engine::Node {
    Q_OBJECT
    QML_ELEMENT

    LINK(QQuickItem, blueprintsDock);
    LINK(Kestrom::QuorinButtonDock, createDeckButton);
    LINK(Kestrom::Clickable, backgroundCloseButton);
    LINK(QQuickItem, rightColumnPanel);
    /// The view of the tiles, back at the top each time the chooser opens.
    LINK(Kestrom::ScrollView, scrollbar);
    LINK(QQmlComponent, tileTemplate);

public:
    void SetCollectionLayout(CollectionLayout* parScreen) { collectionLayout = parScreen; }
    void Hide() { SetActive(false); }
    void OnCreateDeckButton();
    const QList<BlueprintItemLayout*>& GetItems() const { return blueprintItems; }

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    QPointer<CollectionLayout> collectionLayout;
    QList<BlueprintItemLayout*> blueprintItems;
};

/// One blueprint's cards against the collection, with crafting for what is missing, and the making of its deck.
class BlueprintEditionLayout : public engine::Node {
    Q_OBJECT
    QML_ELEMENT

    LINK(Kestrom::QuorinButtonDock, createDeckButton);
    LINK(Kestrom::QuorinButtonDock, chooseOtherBlueprintButton);
    LINK(Kestrom::BlueprintLayout, blueprintLayout);
    LINK(Kestrom::CardZoomLayout, cardZoomLayout);
    LINK(Kestrom::DeckContentLayout, deckContentLayout);
    LINK(Kestrom::CraftCommonLayout, craftLayout);
    LINK(Kestrom::BlueprintSelectionLayout, blueprintSelectionLayout);

public:
    void Initialise(const Blueprint* parBlueprint);
    void OnCreateDeckButton();
    void OnChooseAnOtherBlueprintButton();
    void OnBackButton();
    void OnCardPicked(Card* parCard);
    void CollectionUpdated(const Kestrom::Item* parItem);
    void CraftButtonClicked();
    void UpdateCraftButtonInteractability(const Card* parCard);
    void UpdateCraftButtonInteractability(int parBlueprintQuantity, int parCollectionQuantity);
    const Blueprint* GetBlueprint() const { return blueprint; }

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    int Owned(const Card* parCard) const;

    const Blueprint* blueprint = nullptr;
};

} // namespace Kestrom
