#pragma once

#include "ui/kit/Selectable.h"

#include <QValidator>

namespace Kestrom {

/// A one-line text field. Its look is `TextBox`. Characters that it refuses are dropped, typed or pasted.
/// Without `selectNext` and `selectPrevious`, Tab goes round the fields of its form.
class MobileFriendlyTextInput : public Selectable {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QValidator* validator MEMBER validator CONSTANT)

    /// Plain text, not markup.
    SHOWN(QString, text);
    SHOWN(QString, placeholder);
    SHOWN(bool, isPassword);
    /// Zero for none.
    SHOWN(int, characterLimit);
    /// The field's own rule: a pattern that each character must match, such as "[0-9]".
    FIELD(QString, characterPattern);
    /// Without a rule of its own, a field that is no password takes only the alphabets that the game can show.
    FIELD(bool, doesValidateCharset, true);
    /// "|" separates the parts of a command, so it is only for text that never goes out as it is.
    FIELD(bool, allowsSeparator);
    SHOWN(bool, isFocused);
    LINK(QQuickItem, editor);

public:
    MobileFriendlyTextInput();

    /// The field that has the keyboard, if any. Whoever reacts to keys by itself keeps still meanwhile.
    static MobileFriendlyTextInput* Focused();

    void Select() override;
    void Deselect();
    void SetTextWithoutNotify(const QString& parText);
    QString WithoutRefusedCharacters(const QString& parText) const;

signals:
    /// For a change by the player and for an assignment to `text` alike.
    void onValueChanged(const QString& parText);
    /// Return or Enter. The field keeps the keyboard.
    void onKeyboardEnter();
    /// On Return or Enter, and when the field loses the keyboard.
    void onEndEdit(const QString& parText);

protected:
    void OnFrame() override;
    void OnDisable() override;
    void mousePressEvent(QMouseEvent*) override { Select(); }
    void keyPressEvent(QKeyEvent* parEvent) override;

private:
    void SelectFieldOfForm(int parStep);

    QValidator* validator;
    bool isQuiet = false;
};

} // namespace Kestrom
