/*
 * Keeps a column of icons for the latest events of the match, and one shared detail panel that an
 * icon fills while it is expanded. AddHistoryElement moves icons between a queue of those in use,
 * oldest first, and a stack of free ones, creating one only when the stack has none to give.
 * Because icons are reused, Initialise must overwrite whatever the previous event left. The icon
 * calls back into the log for sprites, colours and the detail panel.
 */
#include "match_view/hud/history/HistoryLogLayout.h"

#include "collection/card_face/CardLayout.h"
#include "data/cards/CardManager.h"
#include "data/records/Account.h"
#include "match/entities/Player.h"
#include "ui/widgets/AccountLayout.h"

namespace Kestrom {

using Type = HistoryElement::HistoryElementType;

void HistoryElementLayout::Initialise(std::shared_ptr<HistoryElement> parEntry, HistoryLogLayout* parLog) {
    // Stored first, because HasDetailPanel below reads the type from this member.
    historyElement = std::move(parEntry);
    historyLogLayout = parLog;
    const HistoryElement& locEntry = *historyElement;
    engine::SetActive(eventTypeImage, true);
    engine::SetActive(highlight, false);
    eventTypeSprite = parLog->GetEventSprite(locEntry.type);
    sourceSprite = QString();
    switch (locEntry.type) {
    case Type::DRAW_CARD:
        sourceSprite = parLog->drawCardSprite;
        break;
    case Type::GAIN_QUORIN:
        sourceSprite = parLog->gainQuorinSprite;
        break;
    case Type::FATIGUE:
        sourceSprite = parLog->fatigueSprite;
        break;
    default:
        break;
    }
    if (!HasDetailPanel())
        engine::SetActive(eventTypeImage, false);
    // An event without an active player falls to the black side's colour.
    borderColor = locEntry.activePlayer && locEntry.activePlayer->playerColor == PlayerColor::white
                      ? parLog->whitePlayerHistoryColor
                      : parLog->blackPlayerHistoryColor;
    // Comes after the switch so that a known card wins: a draw with a source card shows that
    // card's picture, and one without it shows drawCardSprite.
    if (locEntry.sourceCard)
        sourceSprite = CardManager::Get().GetTokenIllustationSprite(locEntry.sourceCard);
}

bool HistoryElementLayout::HasDetailPanel() const {
    return historyElement && historyElement->type != Type::DRAW_CARD && historyElement->type != Type::GAIN_QUORIN &&
           historyElement->type != Type::FATIGUE;
}

void HistoryElementLayout::ExpandPanel() {
    engine::Guard([this] {
        if (HasDetailPanel() && historyLogLayout)
            historyLogLayout->ShowDetailPanel(*historyElement);
        // The highlight also marks icons that have no detail, so the player still sees the press
        // answered.
        engine::SetActive(highlight, true);
    });
}

void HistoryElementLayout::CollapsePanel() {
    engine::Guard([this] {
        if (HasDetailPanel() && historyLogLayout)
            historyLogLayout->HideDetailPanel();
        engine::SetActive(highlight, false);
    });
}

void HistoryLogLayout::OnCreate() {
    engine::SetActive(historyDetailOrbDock, false);
}

QString HistoryLogLayout::GetEventSprite(Type parType) const {
    switch (parType) {
    case Type::PLAY_CARD:
        return playCardSprite;
    case Type::DISCARD_CARD:
        return discardCardSprite;
    case Type::ATTACK:
        return attackSprite;
    case Type::ACTIVATE_STRUCTURE:
        return activateStructureSprite;
    default:
        return {};
    }
}

// Moves the icon out of the column to the log itself, so that the column's children are just the
// icons in use. The icon holds on to its event until Initialise replaces it.
void HistoryLogLayout::Free(HistoryElementLayout* parIcon) {
    freeHistoryElements.push(parIcon);
    parIcon->SetActive(false);
    engine::SetParent(parIcon, this);
}

void HistoryLogLayout::AddHistoryElement(std::shared_ptr<HistoryElement> parEntry) {
    // With a maximum of 7, the eighth event frees the oldest icon, and the stack hands that same
    // icon back below for the new event.
    if (usedHistoryElementLayouts.size() >= maxHistorySize)
        Free(usedHistoryElementLayouts.dequeue());
    HistoryElementLayout* locIcon = nullptr;
    // The stack holds QPointers, so an icon destroyed in the meantime pops as null and is skipped.
    while (!locIcon && !freeHistoryElements.isEmpty())
        locIcon = freeHistoryElements.pop();
    if (!locIcon)
        locIcon = engine::Instantiate<HistoryElementLayout>(historyElementTemplate, this);
    locIcon->Initialise(std::move(parEntry), this);
    QQuickItem& locParent = engine::Require(historyLogParent, "history column");
    // The new parent must be set before stackBefore, which in Qt works only between siblings.
    engine::SetParent(locIcon, &locParent);
    // The newest stands first.
    if (const QList<QQuickItem*> locChildren = locParent.childItems(); locChildren.first() != locIcon)
        locIcon->stackBefore(locChildren.first());
    locIcon->SetActive(true);
    usedHistoryElementLayouts.enqueue(locIcon);
}

void HistoryLogLayout::CleanHistory() {
    while (!usedHistoryElementLayouts.isEmpty())
        Free(usedHistoryElementLayouts.dequeue());
    HideDetailPanel();
}

void HistoryLogLayout::ShowDetailPanel(const HistoryElement& parEntry) {
    engine::SetActive(historyDetailPanel, true);
    // Cleared at the start because the previous detail may have shown it; only the Orb case turns
    // it on again.
    engine::SetActive(historyDetailOrbDock, false);
    if (parEntry.sourceCard) {
        DetailFace(historyDetailSourceCardLayout, historyDetailSourceCardDock).SetData(parEntry.sourceCard);
        engine::SetActive(historyDetailSourceCardDock, true);
    }
    if (!parEntry.targetCard) {
        engine::SetActive(historyDetailTargetCardDock, false);
    } else if (parEntry.targetCard->referenceName != "Orb") {
        DetailFace(historyDetailTargetCardLayout, historyDetailTargetCardDock).SetData(parEntry.targetCard);
        engine::SetActive(historyDetailTargetCardDock, true);
    } else {
        // An Orb target is shown through the account of the target player instead of a card face.
        engine::SetActive(historyDetailOrbDock, true);
        engine::SetActive(historyDetailTargetCardDock, false);
        if (historyDetailAccountLayout && parEntry.targetPlayer)
            historyDetailAccountLayout->SetData(parEntry.targetPlayer->account.data());
    }
    historyDetailEventTypeSprite = GetEventSprite(parEntry.type);
}

// Takes the pointer by reference, so the face it creates lands in the caller's member and later
// calls reuse it. The dock matters only at that creation.
CardLayout& HistoryLogLayout::DetailFace(CardLayout*& parFace, QQuickItem* parDock) {
    // Most matches never open the detail, so its two faces wait for the first look.
    if (!parFace)
        parFace = CardLayout::Create(parDock, CardLayout::DisplayMode::HISTORY);
    return *parFace;
}

void HistoryLogLayout::HideDetailPanel() {
    engine::SetActive(historyDetailPanel, false);
}

} // namespace Kestrom
