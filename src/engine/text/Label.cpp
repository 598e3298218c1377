#include "engine/text/Label.h"

#include "engine/text/Markup.h"

namespace engine {

Label::Label() {
    setTextFormat(PlainText);
    // A text takes presses to follow links; here it would keep them from whatever lies below.
    setAcceptedMouseButtons(Qt::NoButton);
    connect(this, &QQuickText::fontChanged, this, [this] {
        if (textFormat() == RichText)
            Translate();
    });
    connect(this, &QQuickText::colorChanged, this, [this] { setLinkColor(color()); });
}

void Label::SetText(const QString& parMarkup) {
    if (std::exchange(markupText, parMarkup) == parMarkup)
        return;
    Translate();
    emit markupChanged();
}

QString Label::ShownText() const {
    return markup::Strip(markupText);
}

QString Label::LinkAt(QPointF parPoint) const {
    return QUrl::fromPercentEncoding(linkAt(parPoint.x(), parPoint.y()).toUtf8());
}

void Label::Translate() {
    constexpr TextFormat FORMATS[] = {PlainText, StyledText, RichText};
    const markup::Translation locTranslation = markup::Translate(markupText, font().pixelSize());
    if (const TextFormat locFormat = FORMATS[int(locTranslation.format)]; locFormat != textFormat()) {
        // The old text must not be read in the new format, not even for a moment.
        setText({});
        setTextFormat(locFormat);
    }
    setText(locTranslation.text);
    setAcceptHoverEvents(false);
}

} // namespace engine
