#pragma once

#include "engine/scene/Node.h"
#include "match/script/History.h"

#include <QQueue>
#include <QStack>

Q_MOC_INCLUDE("collection/card_face/CardLayout.h")
Q_MOC_INCLUDE("ui/widgets/AccountLayout.h")

namespace Kestrom {

class AccountLayout;
class CardLayout;
class HistoryLogLayout;

/// One icon of the history log. Holding it down opens the detail of its event.
class HistoryElementLayout : public engine::Node {
    Q_OBJECT
    QML_ELEMENT

    /// The kind of event, the card's picture, and the acting side's colour for the look.
    SHOWN(QString, eventTypeSprite);
    SHOWN(QString, sourceSprite);
    SHOWN(QColor, borderColor);
    LINK(QQuickItem, eventTypeImage);
    LINK(QQuickItem, highlight);

public:
    void Initialise(std::shared_ptr<HistoryElement> parEntry, HistoryLogLayout* parLog);
    bool HasDetailPanel() const;
    Q_INVOKABLE void ExpandPanel();
    Q_INVOKABLE void CollapsePanel();
    const HistoryElement* GetHistoryElement() const { return historyElement.get(); }

private:
    QPointer<HistoryLogLayout> historyLogLayout;
    std::shared_ptr<HistoryElement> historyElement;
};

/// The column of the last events of the match, newest on top. Its icons are kept for reuse.
class HistoryLogLayout : public engine::Node {
    Q_OBJECT
    QML_ELEMENT

    FIELD(int, maxHistorySize, 7);
    LINK(QQmlComponent, historyElementTemplate);
    FIELD(QString, playCardSprite);
    FIELD(QString, discardCardSprite);
    FIELD(QString, fatigueSprite);
    FIELD(QString, attackSprite);
    FIELD(QString, activateStructureSprite);
    FIELD(QString, drawCardSprite);
    FIELD(QString, gainQuorinSprite);
    LINK(QQuickItem, historyLogParent);
    LINK(QQuickItem, historyDetailPanel);
    SHOWN(QString, historyDetailEventTypeSprite);
    LINK(QQuickItem, historyDetailOrbDock);
    LINK(Kestrom::AccountLayout, historyDetailAccountLayout);
    FIELD(QColor, whitePlayerHistoryColor);
    FIELD(QColor, blackPlayerHistoryColor);
    LINK(QQuickItem, historyDetailSourceCardDock);
    LINK(QQuickItem, historyDetailTargetCardDock);

public:
    void AddHistoryElement(std::shared_ptr<HistoryElement> parEntry);
    void CleanHistory();
    void ShowDetailPanel(const HistoryElement& parEntry);
    void HideDetailPanel();
    /// The sprite of a kind of event that has a detail, or none.
    QString GetEventSprite(HistoryElement::HistoryElementType parType) const;
    QList<HistoryElementLayout*> GetShownElements() const { return usedHistoryElementLayouts; }

    CardLayout* historyDetailSourceCardLayout = nullptr;
    CardLayout* historyDetailTargetCardLayout = nullptr;

protected:
    void OnCreate() override;
    void OnEnable() override { HideDetailPanel(); }

private:
    void Free(HistoryElementLayout* parIcon);
    CardLayout& DetailFace(CardLayout*& parFace, QQuickItem* parDock);

    QStack<QPointer<HistoryElementLayout>> freeHistoryElements;
    QQueue<HistoryElementLayout*> usedHistoryElementLayouts;
};

} // namespace Kestrom
