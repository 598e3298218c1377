/*
 * Makes the styled button as the child of a placeholder item and passes its clicks on as the
 * placeholder's own signal, so that listeners need not know the button. InitialiseButton clears
 * the children, makes the button from the template, connects it, takes over its size and ends with
 * SetMetadata. While a button exists it returns at once, so enabling the dock again keeps the same
 * one. Changes to the neighbour or tooltip fields reach an existing button only through another
 * call of SetMetadata.
 */
#include "ui/widgets/QuorinButtonDock.h"

#include "engine/resources/Templates.h"

namespace Kestrom {

void QuorinButtonDock::InitialiseButton() {
    if (button)
        return;
    DestroyButton();
    QQmlComponent* locTemplate =
        buttonTemplate ? buttonTemplate.get() : engine::Templates::Get().Find("QuorinButtonView");
    button = engine::Instantiate<QuorinButton>(locTemplate, this, {{"dock", QVariant::fromValue(this)}});
    connect(button, &Clickable::onClick, this, &QuorinButtonDock::Click);

    const auto locFollowSize = [this] { setImplicitSize(button->implicitWidth(), button->implicitHeight()); };
    connect(button, &QQuickItem::implicitWidthChanged, this, locFollowSize);
    // Called once by hand, because the signal tells only of later changes.
    locFollowSize();
    SetMetadata();
}

void QuorinButtonDock::DestroyButton() {
    const QList<QQuickItem*> locChildren = childItems();
    if (locChildren.size() > 1)
        engine::Log::Warning(QString("[ButtonDock:<color=red>%1</color>] QuorinButtonDock cannot have any other "
                                     "children than a SINGLE QuorinButton! Destroying all children...")
                                 .arg(objectName()));
    for (QQuickItem* locChild : locChildren) {
        // Cuts both the click and the width connection. The width handler reads `button`, which is
        // null once this method ends.
        locChild->disconnect(this);
        engine::SetActive(locChild, false);
        engine::Destroy(locChild);
    }
    button = nullptr;
}

void QuorinButtonDock::SetMetadata() {
    if (!button)
        return;
    button->selectPrevious = selectPrevious;
    button->selectNext = selectNext;
    if (Tooltipable* locTooltip = button->tooltipable) {
        locTooltip->needLocalisation = tooltipRequiresLocalisation;
        locTooltip->message = tooltipTextKeyword;
        locTooltip->SetDockCorrespondingCorner(tooltipDockCorrespondingCorner);
        // An empty keyword turns the tooltip off altogether.
        locTooltip->SetBehaviourEnabled(!tooltipTextKeyword.isEmpty());
    }
}

void QuorinButtonDock::SetText(const QString& parText, bool parIsRawText) {
    // Emptied first, so that a raw text is never looked up as a key.
    textKeyword = QString();
    isRawText = parIsRawText;
    textKeyword = parText;
}

QString QuorinButtonDock::GetText() const {
    // Before the button is made, this answers with the key itself, not its translation.
    return button && button->buttonText ? button->buttonText->property("text").toString() : *textKeyword;
}

void QuorinButtonDock::RemoveAllClickListeners() {
    // The button's own connection to Click stays, so listeners added later still hear clicks.
    disconnect(this, &QuorinButtonDock::onClick, nullptr, nullptr);
}

bool QuorinButtonDock::HasListeners() const {
    return receivers(SIGNAL(onClick())) > 0;
}

} // namespace Kestrom
