/*
 * Keeps a text field's content to the characters it accepts, and handles its focus, its events and
 * the Tab key. The validator cleans the text through `WithoutRefusedCharacters`, which callers can
 * also use directly. The keyboard belongs to the linked editor rather than to the field, so
 * `Select` and `Deselect` act on that. Changes of `text` raise `onValueChanged` unless `isQuiet`
 * is set.
 */
#include "ui/kit/MobileFriendlyTextInput.h"

#include "engine/input/Input.h"
#include "engine/scene/Stage.h"

#include <QScopedValueRollback>

namespace Kestrom {
namespace {

// Dashes, white space, the Latin blocks, combining marks, Cyrillic and general punctuation.
constexpr auto CHARACTER_VALIDATION_REGEX =
    R"([\p{Pd}\p{Z}\x{0}-\x{24F}\x{300}-\x{36F}\x{400}-\x{4FF}\x{1E00}-\x{1EFF}\x{2000}-\x{206F}])";

// Repairs the text in place and never rejects it, so a paste with one refused character keeps the
// others.
class CharacterFilter : public QValidator {
public:
    explicit CharacterFilter(MobileFriendlyTextInput* parField) : QValidator(parField), field(*parField) {}

    State validate(QString& parText, int& parCursor) const override {
        // The cursor moves back by what was dropped before it, so it is worked out while the old
        // text is still there. With the pattern "[0-9]", "1a2" and the cursor at 2 become "12" and
        // 1.
        parCursor = int(field.WithoutRefusedCharacters(parText.left(parCursor)).size());
        parText = field.WithoutRefusedCharacters(parText);
        return Acceptable;
    }

private:
    const MobileFriendlyTextInput& field;
};

// The charset pattern covers these characters with its ranges, and an empty pattern matches
// everything, so a one-line field has to refuse them separately.
bool IsBreakOrControl(char32_t parCharacter) {
    const QChar::Category locCategory = QChar::category(parCharacter);
    return locCategory == QChar::Other_Control || locCategory == QChar::Separator_Line ||
           locCategory == QChar::Separator_Paragraph;
}

} // namespace

MobileFriendlyTextInput::MobileFriendlyTextInput() : validator(new CharacterFilter(this)) {
    connect(this, &MobileFriendlyTextInput::textChanged, this, [this] {
        if (!isQuiet)
            emit onValueChanged(QString(text));
    });
    connect(this, &MobileFriendlyTextInput::isFocusedChanged, this, [this] {
        if (!isFocused)
            emit onEndEdit(QString(text));
    });
}

QString MobileFriendlyTextInput::WithoutRefusedCharacters(const QString& parText) const {
    // The field's own pattern comes first, then the charset. A password without a pattern is left
    // with the empty one, which lets any script through.
    const bool locUsesCharset = characterPattern.isEmpty() && doesValidateCharset && !isPassword;
    const QRegularExpression locRule(locUsesCharset ? CHARACTER_VALIDATION_REGEX : characterPattern);
    QString locKept;
    // Goes by code points, so that a surrogate pair is judged as one character and not as two
    // halves.
    for (const char32_t locCode : parText.toUcs4()) {
        const QString locCharacter = QString::fromUcs4(&locCode, 1);
        if (!IsBreakOrControl(locCode) && (allowsSeparator || locCode != '|') && locCharacter.contains(locRule))
            locKept += locCharacter;
    }
    return locKept;
}

MobileFriendlyTextInput* MobileFriendlyTextInput::Focused() {
    return engine::GetComponentInParent<MobileFriendlyTextInput>(engine::Stage::Get().activeFocusItem());
}

void MobileFriendlyTextInput::Select() {
    if (editor && interactable && isVisible())
        editor->forceActiveFocus();
}

void MobileFriendlyTextInput::Deselect() {
    if (editor)
        editor->setFocus(false);
}

void MobileFriendlyTextInput::SetTextWithoutNotify(const QString& parText) {
    const QScopedValueRollback locQuiet(isQuiet, true);
    text = parText;
}

void MobileFriendlyTextInput::OnFrame() {
    const engine::Input& locInput = engine::Input::Get();
    // A press outside may land on something that takes no focus, so the field gives up the
    // keyboard by itself.
    if (isFocused && locInput.IsButtonDown(Qt::LeftButton) &&
        !contains(mapFromItem(engine::Stage::Get().Canvas(), locInput.Position())))
        Deselect();
}

void MobileFriendlyTextInput::OnDisable() {
    Selectable::OnDisable();
    Deselect();
}

void MobileFriendlyTextInput::keyPressEvent(QKeyEvent* parEvent) {
    const int locKey = parEvent->key();
    if (locKey == Qt::Key_Return || locKey == Qt::Key_Enter) {
        if (parEvent->isAutoRepeat())
            return;
        // The field stays focused, so `onEndEdit` comes again when it loses the keyboard, even if
        // nothing was typed in between.
        emit onEndEdit(QString(text));
        emit onKeyboardEnter();
    } else if (locKey == Qt::Key_Tab || locKey == Qt::Key_Backtab) {
        const bool locGoesBack = locKey == Qt::Key_Backtab || parEvent->modifiers().testFlag(Qt::ShiftModifier);
        if (locGoesBack ? selectPrevious : selectNext)
            Selectable::keyPressEvent(parEvent);
        else
            SelectFieldOfForm(locGoesBack ? -1 : 1);
    } else {
        parEvent->ignore();
    }
}

// The form is the nearest ancestor below the canvas that holds at least two interactable fields.
void MobileFriendlyTextInput::SelectFieldOfForm(int parStep) {
    const engine::Stage& locStage = engine::Stage::Get();
    for (QQuickItem* locForm = parentItem(); locForm && locForm != locStage.Canvas(); locForm = locForm->parentItem()) {
        auto locFields = engine::GetComponentsInChildren<MobileFriendlyTextInput>(locForm);
        locFields.removeIf([](const MobileFriendlyTextInput* parField) { return !parField->interactable; });
        if (locFields.size() > 1) {
            // Adding the size keeps the index from going negative: from the first of three fields,
            // a step of -1 gives (0 + 3 - 1) % 3 = 2, the last.
            locFields[(locFields.indexOf(this) + locFields.size() + parStep) % locFields.size()]->Select();
            return;
        }
    }
}

} // namespace Kestrom
