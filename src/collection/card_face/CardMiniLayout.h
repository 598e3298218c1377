#pragma once

#include "collection/card_face/CardCostLayout.h"
#include "collection/card_face/DeckElementLayout.h"

namespace Kestrom {

/// One row of a deck list. A click takes a copy out of the deck, and pointing previews the whole card.
class CardMiniLayout : public DeckElementLayout {
    Q_OBJECT
    QML_ELEMENT

    LINK(engine::Label, cardCount);
    LINK(engine::Label, cardName);
    LINK(Kestrom::CardCostLayout, cardCostLayout);
    LINK(engine::Sprite, cardIllustration);
    LINK(QQuickItem, goldBorderPanel);
    LINK(QQuickItem, cardsMissingBorderPanel);
    FIELD(QColor, missingCardsQuantityColor);

public:
    void SetData(Data* parData) override;
    void SetQuantity(int parQuantity) override;
    /// For a blueprint: "1/3", marked while copies are missing.
    void SetOwnedOnTotalQuantity(int parOwnedQuantity, int parTotalQuantity);
    void SetCustomOnClickAction(std::function<void(Card*)> parAction) { customOnClickAction = std::move(parAction); }

    void OnButtonClick() override;
    void OnMouseEnter() override;
    void OnMouseExit() override;

private:
    std::function<void(Card*)> customOnClickAction;
};

} // namespace Kestrom
