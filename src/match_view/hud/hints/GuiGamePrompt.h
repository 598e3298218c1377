#pragma once

#include "ui/widgets/QuorinButtonDock.h"

namespace Kestrom {

/// A blocking panel of the match with a text or a hint picture, which the player confirms. Raised by the server, and
/// while the server's question takes a keep (0) or a redraw (1), it offers those two answers in place of the
/// confirmation.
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
    /// Until it is hidden, the prompt is the server's, and offers the answers whenever the question takes them.
    void MarkAsServerPrompt() { isServerPrompt = true; }

    static constexpr int KEEP_REPLY = 0;
    static constexpr int REDRAW_REPLY = 1;

protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnDisable() override { isServerPrompt = false; }

private:
    void OnGotItButton();
    void Answer(int parGameReply);
    bool AreAnswersOffered() const;

    bool isServerPrompt = false;
};

} // namespace Kestrom
