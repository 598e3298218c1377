#pragma once

#include "engine/text/Label.h"
#include "ui/kit/Clickable.h"

namespace Kestrom {

enum class ArrowAnchor { NONE, MID_LEFT, MID_RIGHT, TOP_CENTER, BOTTOM_CENTER };

/// A text with an arrow, as the tutorial draws it.
class ArrowHintDisplay {
public:
    virtual void SetText(const QString& parText, bool parIsRaw) = 0;
    virtual void SetAnchor(ArrowAnchor parAnchor) = 0;

protected:
    ~ArrowHintDisplay() = default;
};

/// A bubble beside something on the board. Its look is `SpeechBubble`.
class TextHint : public engine::Node {
    Q_OBJECT
    QML_ELEMENT

    LINK(Kestrom::Clickable, discardButton);
    /// An `ArrowHintDisplay`, which then stands in for the three fields below.
    LINK(QQuickItem, hintTextArrowLayout);
    LINK(engine::Label, textComponent);
    LINK(QQuickItem, leftArrow);
    LINK(QQuickItem, rightArrow);

public:
    bool IsNeoHint() const { return NeoHint() != nullptr; }
    void SetText(const QString& parText);
    void DisplayLeftArrow() { DisplayArrow(ArrowAnchor::MID_RIGHT); }
    void DisplayRightArrow() { DisplayArrow(ArrowAnchor::MID_LEFT); }
    void DisplayBottomArrow() { DisplayArrow(ArrowAnchor::TOP_CENTER); }

signals:
    void OnMouseDownEvent(Kestrom::TextHint* parBubble);

protected:
    void OnCreate() override;

private:
    friend class DialogManager;

    ArrowHintDisplay* NeoHint() const { return engine::GetComponent<ArrowHintDisplay>(hintTextArrowLayout); }
    void DisplayArrow(ArrowAnchor parAnchor);

    // What the message on show has set going; the next message ends both.
    QMetaObject::Connection hideOnClick;
    engine::RoutineHandle lifetime;
};

/// A bubble that can type its text out, with a murmur.
class TextSpeech : public TextHint {
    Q_OBJECT
    QML_ELEMENT

    /// Seconds after a character, and after a space.
    FIELD(double, textSpeed, 1);
    FIELD(double, spaceSpeed, 1.5);
    FIELD(int, speechSyllableLength, 3);
    FIELD(double, pitchVariation, 0.05);
    /// Played by the `AudioSource` of the bubble.
    FIELD(QString, speechSound);

public:
    engine::Routine StartSpeech();
    /// For the bubble's own animation.
    Q_INVOKABLE void Speak();

private:
    engine::RoutineHandle speech;
};

} // namespace Kestrom
