#pragma once

#include "home/tutorial/TutorialHint.h"
#include "ui/dialogs/TextHint.h"

Q_MOC_INCLUDE("engine/text/Label.h")
Q_MOC_INCLUDE("ui/widgets/QuorinButtonDock.h")

namespace engine {
class Label;
}

namespace Kestrom {

class QuorinButtonDock;

/// A tutorial box: a text and a button that confirms it was read.
class HintGotItLayout : public engine::Node {
    Q_OBJECT
    QML_ELEMENT

    LINK(engine::Label, panelText);
    LINK(Kestrom::QuorinButtonDock, gotItButton);

public:
    /// A localisation key unless `parIsRaw`.
    void SetText(const QString& parText, bool parIsRaw);
    void AddGotItButtonClickListener(std::function<void()> parAction);
};

/// A text with an arrow that points from one of its sides, and sometimes a button that confirms it.
class HintTextArrowLayout : public engine::Node, public ArrowHintDisplay {
    Q_OBJECT
    QML_ELEMENT

    LINK(engine::Label, text);
    LINK(QQuickItem, arrow);
    LINK(Kestrom::QuorinButtonDock, gotItButton);
    // Named after the anchor that uses them: the arrow of `MID_RIGHT` points left, from the text's left side.
    LINK(QQuickItem, midLeftArrowDock);
    LINK(QQuickItem, midRightArrowDock);
    LINK(QQuickItem, topCenterArrowDock);
    LINK(QQuickItem, bottomCenterArrowDock);
    /// The point of the parent, and of this display, that meet; (0, 0) is the bottom left.
    SHOWN(QPointF, pivot, QPointF(0.5, 0.5));

public:
    void SetText(const QString& parText, bool parIsRaw) override;
    void SetAnchor(ArrowAnchor parArrowAnchor) override;
    void SetAnchor(TutorialHint::ArrowAnchor parArrowAnchor) { SetAnchor(ArrowAnchor(parArrowAnchor)); }
    void EnableGotItButton(std::function<void()> parAction);
    QQuickItem* ArrowDock() const { return arrow ? arrow->parentItem() : nullptr; }

protected:
    void OnCreate() override;

private:
    bool isGotItButtonEnabled = false;
};

} // namespace Kestrom
