#pragma once

#include "ui/kit/Clickable.h"

namespace Kestrom {

class Card;
class CardLayout;
struct Item;

/// The base of the panels that show enlarged cards over a screen, until a click closes them.
class ZoomPanel : public engine::Node {
    Q_OBJECT
    QML_ANONYMOUS

    LINK(Kestrom::Clickable, closeButton);

public:
    virtual void ZoomOut();

protected:
    void OnCreate() override;
};

/// One card with its keywords explained.
class CardZoomLayout : public ZoomPanel {
    Q_OBJECT
    QML_ELEMENT

    LINK(QQuickItem, cardDock);

public:
    void ZoomIn(Card* parCard);
    void SetData(Card* parDataCard);

private:
    CardLayout* cardLayout = nullptr;
};

/// Several cards side by side, with their counts.
class MultipleCardsZoomLayout : public ZoomPanel {
    Q_OBJECT
    QML_ELEMENT

    /// A dock is made for each card, so that any number fits.
    LINK(QQmlComponent, dockTemplate);
    LINK(QQuickItem, cardRow);
    FIELD(bool, interactive, true);

public:
    void SetData(const QList<Kestrom::Item>& parItems, bool parDoesShowTooltips);
    void ZoomOut() override;
    void OnCardMouseEnter(CardLayout* parCardLayout);
    void OnCardMouseExit(CardLayout* parCardLayout);

private:
    void AddFace();

    QList<CardLayout*> cardLayouts;
};

} // namespace Kestrom
