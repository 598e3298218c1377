#pragma once

#include "engine/scene/Node.h"

// What card faces and deck rows ask of the screen that shows them.
namespace Kestrom {

class Card;
class DataRoomDeck;

/// The deck panel, which also speaks for the collection screen that it stands on, if there is one.
class DeckPanel : public engine::Node {
    Q_OBJECT
    QML_ANONYMOUS

public:
    virtual bool IsCrafting() const = 0;
    virtual void PickCraftCard(Card* parCard) = 0;
    /// None unless a deck is being edited.
    virtual DataRoomDeck* GetEditedDeckRoom() const = 0;
    virtual int GetDeckSize() const = 0;
    virtual void DeckIn(Card* parCard) = 0;
    virtual void DeckOut(Card* parCard) = 0;
    virtual void ShowCardPreview(Card* parCard, QPointF parRowScreenPoint) = 0;
    /// Only while the preview still shows this card: the pointer enters the next row before it leaves the last.
    virtual void HideCardPreview(Card* parCard) = 0;
};

/// The root of a scene in which the player picks one of several cards.
class CardPicker {
public:
    virtual void PickCard(Card* parCard) = 0;

protected:
    ~CardPicker() = default;
};

} // namespace Kestrom
