#pragma once

#include "ui/widgets/QuorinButtonDock.h"

namespace Kestrom {

/// A blocking panel of the match with a text or a hint picture, which the player confirms. Its keep-or-redraw
/// variant answers the server.
class GuiGamePrompt : public engine::Node {
    Q_OBJECT
    QML_ELEMENT

    /// The hint pictures, each an item whose `objectName` is the name that shows it.
    LIST(QQuickItem, hintImages);
    LINK(QQuickItem, textHintDock);
    LINK(engine::Label, promptText);
    LINK(Kestrom::Clickable, okButton);
    LINK(Kestrom::Clickable, cancelButton);
    LINK(Kestrom::Clickable, gotItButton);

public:
    void SetHint(const QString& parImageName);
    /// Whether a hint picture goes by that name.
    bool HasHint(const QString& parImageName) const;
    void SetText(const QString& parText);
    void OnKeepButton();
    void OnRedrawButton();
    virtual void SendGameReplyCommand(int parGameReply);

protected:
    void OnCreate() override;

private:
    void OnGotItButton();
};

} // namespace Kestrom
