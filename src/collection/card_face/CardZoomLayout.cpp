/*
 * Opens, fills and closes the panels of enlarged cards. Faces are made at first need and then
 * reused: one for the single panel, a growing list for the panel of several. Closing only hides a
 * panel and gives the top bar its back button again.
 */
#include "collection/card_face/CardZoomLayout.h"

#include "collection/card_face/CardLayout.h"
#include "data/cards/Card.h"
#include "data/store/ItemRoom.h"
#include "home/top_bar/TopBarLayout.h"

using namespace engine;

namespace Kestrom {

void ZoomPanel::OnCreate() {
    // The method is virtual, so these subscriptions reach an override such as that of
    // `MultipleCardsZoomLayout`.
    Subscribe(closeButton, &Clickable::onClick, this, &ZoomPanel::ZoomOut);
    Subscribe(closeButton, &Clickable::onRightClick, this, &ZoomPanel::ZoomOut);
}

void ZoomPanel::ZoomOut() {
    SetActive(false);
    TopBarLayout::Get().EnableBackButton();
}

void CardZoomLayout::ZoomIn(Card* parCard) {
    SetActive(true);
    SetData(parCard);
}

void CardZoomLayout::SetData(Card* parDataCard) {
    if (!cardLayout)
        cardLayout = CardLayout::Create(cardDock, CardLayout::DisplayMode::CARD_ZOOM);
    cardLayout->SetData(parDataCard);
    // Comes after `SetData`, which collects the keywords that are shown here.
    cardLayout->DisplayTooltip();
}

void MultipleCardsZoomLayout::SetData(const QList<Kestrom::Item>& parItems, bool parDoesShowTooltips) {
    // The list never shrinks: 3 items followed by 2 leave 3 faces, the third with its dock hidden.
    while (cardLayouts.size() < parItems.size())
        AddFace();
    for (qsizetype locIndex = 0; locIndex < cardLayouts.size(); ++locIndex) {
        CardLayout* locFace = cardLayouts[locIndex];
        engine::SetActive(locFace->parentItem(), locIndex < parItems.size());
        if (locIndex >= parItems.size())
            continue;
        locFace->SetData(parItems[locIndex].card);
        locFace->SetQuantity(parItems[locIndex].count);
        parDoesShowTooltips ? locFace->DisplayTooltip() : locFace->HideTooltip();
    }
}

void MultipleCardsZoomLayout::AddFace() {
    auto* locDock = Instantiate<Clickable>(dockTemplate, cardRow);
    CardLayout* locFace = CardLayout::Create(locDock, CardLayout::DisplayMode::MULTIPLE_CARDS_ZOOM);
    cardLayouts.append(locFace);
    // In this mode the face's own button takes no presses and explains nothing on hover, so the
    // dock does both.
    Subscribe(locDock, &Clickable::onClick, this, &MultipleCardsZoomLayout::ZoomOut);
    Subscribe(locDock, &Clickable::isHoveredChanged, this,
              [=, this] { *locDock->isHovered ? OnCardMouseEnter(locFace) : OnCardMouseExit(locFace); });
}

// While `interactive` is false, neither a card nor the close button closes the panel, and the tips
// stay as `SetData` left them.
void MultipleCardsZoomLayout::ZoomOut() {
    if (interactive)
        ZoomPanel::ZoomOut();
}

void MultipleCardsZoomLayout::OnCardMouseEnter(CardLayout* parCardLayout) {
    if (interactive)
        parCardLayout->DisplayTooltip();
}

void MultipleCardsZoomLayout::OnCardMouseExit(CardLayout* parCardLayout) {
    if (interactive)
        parCardLayout->HideTooltip();
}

} // namespace Kestrom
