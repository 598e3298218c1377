#pragma once

#include "collection/card_face/CardHosts.h"
#include "engine/picture/Sprite.h"
#include "engine/scene/OnDemand.h"
#include "ui/kit/Clickable.h"
#include "ui/widgets/DataLayout.h"

Q_MOC_INCLUDE("collection/card_face/CardZoomLayout.h")

namespace Kestrom {

class CardZoomLayout;

/// The base of the two views of a card that stand in a deck or a collection: the face and the row.
class DeckElementLayout : public DataLayout {
    Q_OBJECT
    QML_ANONYMOUS

    /// The gray over a card that is missing or unavailable: a place made on demand where few cards are gray.
    ON_DEMAND(cardGrayMask);
    LINK(Kestrom::Clickable, interactionButton);
    LINK(Kestrom::DeckPanel, deckContentPanel);
    /// The enlarged view that a right click opens.
    LINK(Kestrom::CardZoomLayout, cardZoomLayout);

public:
    /// A record that is no card is a `Failure`.
    void SetData(Data* parData) override;
    Card* GetCard() const;
    virtual void DeckIn();
    virtual void ZoomIn();
    virtual void SetQuantity(int parQuantity);
    virtual void SetGrayMaskVisible(bool parIsVisible) { engine::SetActive(cardGrayMask, parIsVisible); }

    virtual void OnButtonClick() = 0;
    virtual void OnMouseEnter() = 0;
    virtual void OnMouseExit() = 0;

protected:
    void OnCreate() override;

    QPointer<Card> dataCard;
};

} // namespace Kestrom
