#pragma once

#include "ui/kit/Clickable.h"
#include "ui/tooltips/Tooltipable.h"

namespace Kestrom {

class QuorinButtonDock;

/// The root of the standard button's template, which shows the fields of its dock.
class QuorinButton : public Clickable {
    Q_OBJECT
    QML_ELEMENT

    SHOWN(Kestrom::QuorinButtonDock*, dock);
    LINK(QQuickItem, buttonText);
    LINK(QQuickItem, buttonIcon);
    LINK(Kestrom::Tooltipable, tooltipable);
};

/// The standard button as screens see it: a placeholder that makes the styled button when it is first enabled.
/// It takes no children of its own.
class QuorinButtonDock : public engine::Node {
    Q_OBJECT
    QML_ELEMENT

    /// Left out, it is the standard look.
    LINK(QQmlComponent, buttonTemplate);
    /// A localisation key, unless `isRawText`.
    SHOWN(QString, textKeyword);
    SHOWN(bool, isRawText);
    SHOWN(bool, isPrimary);
    SHOWN(bool, isDanger);
    /// A picture's name, such as "icons/cog".
    SHOWN(QString, buttonIconSprite);
    SHOWN(QColor, buttonIconColor, Qt::white);
    SHOWN(double, buttonIconWidth, 72);
    SHOWN(double, buttonIconHeight, 72);
    SHOWN(bool, autoExpandIconIfNoText);
    SHOWN(double, autoExpandIconPadding, 10);
    /// The caption's text size; 0, the default, lets the button's height decide.
    SHOWN(double, captionSize);
    FIELD(Kestrom::Tooltipable::Anchor, tooltipDockCorrespondingCorner);
    FIELD(QString, tooltipTextKeyword);
    FIELD(bool, tooltipRequiresLocalisation, true);
    LINK(QQuickItem, selectPrevious);
    LINK(QQuickItem, selectNext);
    LINK(Kestrom::QuorinButton, button);
    SHOWN(bool, interactable, true);

public:
    void InitialiseButton();
    void DestroyButton();
    void SetMetadata();

    void SetText(const QString& parText, bool parIsRawText = false);
    QString GetText() const;
    void SetSprite(const QString& parSprite) { buttonIconSprite = parSprite; }
    QString GetButtonIconSprite() const { return buttonIconSprite; }

    template <class Context, class Handler>
    QMetaObject::Connection AddClickListener(Context* parContext, Handler parHandler) {
        return engine::Subscribe(this, &QuorinButtonDock::onClick, parContext, parHandler);
    }
    void RemoveAllClickListeners();
    bool HasListeners() const;
    void Click() { emit onClick(); }

signals:
    void onClick();

protected:
    void OnEnable() override { InitialiseButton(); }
};

} // namespace Kestrom
