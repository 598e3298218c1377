/*
 * Colours the links of a label and opens the one that is clicked. OnLateFrame takes any text that
 * it did not paint itself as new markup from the owner. Each repaint starts from that plain
 * markup, so colours do not pile up.
 */
#include "ui/widgets/LinkHandler.h"

#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Stage.h"

namespace Kestrom {

void LinkHandler::OnCreate() {
    label = &engine::Require(qobject_cast<engine::Label*>(Item()), "label around the link handler");
}

QString LinkHandler::LinkAt(QPointF parScreenPoint) const {
    return label ? label->LinkAt(label->mapFromItem(engine::Stage::Get().Canvas(), parScreenPoint)) : QString();
}

void LinkHandler::OnClicked(QPointF parScreenPoint, bool parIsLeftClick) {
    // A click that does not count as left opens nothing.
    if (const QString locLink = LinkAt(parScreenPoint); parIsLeftClick && !locLink.isEmpty())
        engine::ThisDevice().OpenLink(locLink);
}

void LinkHandler::OnLateFrame() {
    if (!label)
        return;
    const QString locPointed = IsPointedAt() ? LinkAt(engine::Input::Get().Position()) : QString();
    if (label->Text() != paintedMarkup)
        plainMarkup = label->Text();
    else if (locPointed == selectedLink)
        return;
    selectedLink = locPointed;

    // Captures the address and then the text. The lazy match ends at the nearest closing tag,
    // which keeps two links apart.
    static const QRegularExpression LINK_TEXT(R"re(<link="?([^<>"]*)"?>(.*?)</link>)re");
    paintedMarkup.clear();
    qsizetype locCopied = 0;
    for (const QRegularExpressionMatch& locLink : LINK_TEXT.globalMatch(plainMarkup)) {
        const QColor locColor = locLink.captured(1) == selectedLink ? selectedLinkColor : linkColor;
        // Only the text inside is wrapped; the link tags stay in place.
        paintedMarkup += plainMarkup.mid(locCopied, locLink.capturedStart(2) - locCopied) +
                         QString("<color=%1>%2</color>").arg(locColor.name(), locLink.captured(2));
        locCopied = locLink.capturedEnd(2);
    }
    paintedMarkup += plainMarkup.mid(locCopied);
    label->SetText(paintedMarkup);
}

} // namespace Kestrom
