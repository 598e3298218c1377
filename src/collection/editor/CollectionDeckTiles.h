#pragma once

#include "engine/scene/Node.h"

Q_MOC_INCLUDE("engine/text/Label.h")
Q_MOC_INCLUDE("ui/kit/Clickable.h")

namespace engine {
class Label;
}

namespace Kestrom {

class Clickable;
class Deck;

/// One of the player's decks in the collection: its name and size, opened by a click.
class CollectionDeckTile : public engine::Node {
    Q_OBJECT
    QML_ELEMENT

    LINK(engine::Label, nameText);
    LINK(engine::Label, countText);
    LINK(Kestrom::Clickable, openButton);
    LINK(Kestrom::Clickable, deleteButton);

public:
    void SetDeck(Deck* parDeck);
    Deck* GetDeck() const { return deck; }

    std::function<void(Deck*)> onOpen;
    std::function<void(Deck*)> onDelete;

protected:
    void OnCreate() override;

private:
    QPointer<Deck> deck;
};

/// The player's decks beside the collection grid.
class CollectionDeckTiles : public engine::Node {
    Q_OBJECT
    QML_ELEMENT

    LINK(QQmlComponent, tileTemplate);
    LINK(QQuickItem, tileDock);

public:
    void AddOrRefresh(Deck* parDeck, std::function<void(Deck*)> parOnOpen, std::function<void(Deck*)> parOnDelete);
    void Remove(const Deck* parDeck);
    void Clear();
    CollectionDeckTile* Find(const Deck* parDeck) const;

private:
    QList<CollectionDeckTile*> tiles;
    QList<CollectionDeckTile*> freeTiles;
};

} // namespace Kestrom
