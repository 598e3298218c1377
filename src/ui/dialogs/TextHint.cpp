/*
 * Fills a bubble, points its arrow and types its text out. Text and arrow go to the
 * `ArrowHintDisplay` if there is one, and otherwise to the bubble's own label and two arrows. The
 * typing reads the finished text from the label, so `SetText` has to come before `Speak`.
 */
#include "ui/dialogs/TextHint.h"

#include "engine/audio/AudioSource.h"
#include "engine/text/Markup.h"
#include "engine/time/Random.h"

namespace Kestrom {

void TextHint::OnCreate() {
    if (!discardButton)
        discardButton = engine::GetComponentInChildren<Clickable>(this, true);
    if (discardButton)
        engine::Subscribe(discardButton, &Clickable::onClick, this, [this] { emit OnMouseDownEvent(this); });
}

void TextHint::SetText(const QString& parText) {
    if (ArrowHintDisplay* locDisplay = NeoHint())
        locDisplay->SetText(parText, true);
    else
        engine::Require(textComponent, "text of the bubble").SetText(parText);
}

void TextHint::DisplayArrow(ArrowAnchor parAnchor) {
    if (ArrowHintDisplay* locDisplay = NeoHint()) {
        locDisplay->SetAnchor(parAnchor);
    } else if (parAnchor != ArrowAnchor::TOP_CENTER) {
        // The anchor is opposite to the arrow: `MID_RIGHT` lights the left one. `NONE` puts both
        // out, while `TOP_CENTER` leaves them as they are.
        engine::SetActive(leftArrow, parAnchor == ArrowAnchor::MID_RIGHT);
        engine::SetActive(rightArrow, parAnchor == ArrowAnchor::MID_LEFT);
    }
}

void TextSpeech::Speak() {
    // A second run would take the half-typed markup of the first for the finished text.
    if (!speech.IsRunning())
        speech = StartRoutine(StartSpeech());
}

engine::Routine TextSpeech::StartSpeech() {
    const QPointer<engine::Label> locLabel = &engine::Require(textComponent, "text of the bubble");
    const QString locMarkup = locLabel->Text();
    const QString locText = locLabel->ShownText();
    auto* locSource = speechSound.isEmpty() ? nullptr : engine::GetComponent<engine::AudioSource>(this);

    // "Hey" shows "H", then "He", then the markup itself, so tags within the text take effect only
    // with the last character.
    for (qsizetype locIndex = 0; locIndex < locText.size(); ++locIndex) {
        // The rest is there but clear, so that the bubble keeps its size and its line breaks.
        const QString locShown = locIndex + 1 == locText.size()
                                     ? locMarkup
                                     : engine::markup::Escape(locText.left(locIndex + 1)) + "<color=#00000000>" +
                                           engine::markup::Escape(locText.mid(locIndex + 1)) + "</color>";
        locLabel->SetText(locShown);

        const bool locIsSpace = locText[locIndex] == ' ';
        if (locSource && locIsSpace)
            locSource->pitch = locSource->pitch + (engine::random::Range(0, 2) == 0 ? pitchVariation : -pitchVariation);
        else if (locSource && locIndex % std::max(1, speechSyllableLength) == 0)
            locSource->PlayOneShot(speechSound);

        // A hidden bubble does not wait, so its text is completed at once.
        if (isVisible())
            co_await engine::Seconds{locIsSpace ? spaceSpeed : textSpeed};
        // During the wait the label may have been destroyed or given another text, which must not
        // be overwritten.
        if (!locLabel || locLabel->Text() != locShown)
            co_return;
    }
}

} // namespace Kestrom
