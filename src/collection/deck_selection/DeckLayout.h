#pragma once

#include "data/records/Deck.h"
#include "engine/text/Label.h"
#include "ui/kit/Clickable.h"
#include "ui/widgets/DataLayout.h"

namespace Kestrom {

/// A deck as a tile: its name, the picture of its strongest card and its average quorin cost.
class AbstractDeckLayout : public DataLayout {
    Q_OBJECT
    QML_ANONYMOUS

    SHOWN(QString, deckIllustation);
    SHOWN(QString, deckNameText);
    /// Left empty where the tile has no place for it.
    SHOWN(QString, quorinAverageText);
    LINK(Kestrom::Deck, deckData);

public:
    void SetData(Data* parData) override;
    Deck* GetDeckData() const { return deckData; }
};

/// A tile of the deck selection screen: picked with its button, highlighted while it is the picked deck.
class DeckLayout : public AbstractDeckLayout {
    Q_OBJECT
    QML_ELEMENT

    LINK(Kestrom::Clickable, selectButton);
    LINK(QQuickItem, selectionSprite);
    LINK(QQuickItem, tournamentPickedPanel);
    SHOWN(QString, tournamentPickedText);
    LINK(QQuickItem, incompleteDeckPanel);
    SHOWN(QString, incompleteDeckText);

public:
    void SelectDeck();
    void HighlightDeck(bool parIsHighlighted) { engine::SetActive(selectionSprite, parIsHighlighted); }
    Q_INVOKABLE void PlaySoundFx(const QString& parClip) const;

signals:
    void onSelectDeck(Kestrom::Deck* parDeck);

protected:
    void OnCreate() override;
};

} // namespace Kestrom
