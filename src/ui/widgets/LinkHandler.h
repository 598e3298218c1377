#pragma once

#include "engine/text/Label.h"
#include "ui/widgets/PointerRelays.h"

namespace Kestrom {

/// Declared inside a label: colours its <link=ADDRESS> texts, and opens the one that is clicked in the browser.
class LinkHandler : public ClickRelay {
    Q_OBJECT
    QML_ELEMENT

    FIELD(QColor, linkColor, Qt::cyan);
    FIELD(QColor, selectedLinkColor, Qt::magenta);

protected:
    void OnCreate() override;
    void OnClicked(QPointF parScreenPoint, bool parIsLeftClick) override;
    void OnLateFrame() override;

private:
    QString LinkAt(QPointF parScreenPoint) const;

    QPointer<engine::Label> label;
    /// The label's markup as its owner gave it, and with the colours added.
    QString plainMarkup;
    QString paintedMarkup;
    QString selectedLink;
};

} // namespace Kestrom
