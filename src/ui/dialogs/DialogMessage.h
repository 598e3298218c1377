#pragma once

#include "ui/dialogs/TextHint.h"

namespace Kestrom {

/// A text for a bubble of the match, or for its general hint prompt.
struct DialogMessage {
    enum class TextType { HINT, SPEECH, OBJECTIVE, AWARD, TIP, WENDIKSPEECH, PROMPT };
    class DialogMessageBuilder;

    QPointer<TextHint> dialogTextLayout;
    QPointer<QQuickItem> guiGamePrompt;
    /// A localisation key.
    QString text;
    /// In seconds of real time; zero for no limit.
    int lifetime = 0;
    bool isGeneralHintPrompt = false;
    bool hideOnClick = false;
};

class DialogMessage::DialogMessageBuilder {
public:
    DialogMessageBuilder(TextHint* parBubble, const QString& parKey, TextType) : message{parBubble, nullptr, parKey} {}
    DialogMessageBuilder(QQuickItem* parGamePrompt, const QString& parKey, TextType)
        : message{nullptr, parGamePrompt, parKey} {}

    DialogMessageBuilder& SetLifetime(int parSeconds) {
        message.lifetime = parSeconds;
        return *this;
    }
    DialogMessageBuilder& SetisGeneralHintPrompt(bool parIsGeneralHintPrompt) {
        message.isGeneralHintPrompt = parIsGeneralHintPrompt;
        return *this;
    }
    DialogMessageBuilder& SetHideOnClick(bool parHidesOnClick) {
        message.hideOnClick = parHidesOnClick;
        return *this;
    }
    DialogMessage Build() const { return message; }

private:
    DialogMessage message;
};

} // namespace Kestrom
