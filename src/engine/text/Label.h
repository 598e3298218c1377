#pragma once

#include <QtQuick/private/qquicktext_p.h>

namespace engine {

/// The one way to show text: a `Text` whose `text` is the game's markup (Markup.h).
/// Eliding and `fontSizeMode` work unless the text holds a <size> tag.
class Label : public QQuickText {
    Q_OBJECT
    QML_NAMED_ELEMENT(MarkupLabel)
    Q_PROPERTY(QString text READ Text WRITE SetText NOTIFY markupChanged)

public:
    Label();

    QString Text() const { return markupText; }
    void SetText(const QString& parMarkup);
    /// What the player reads.
    QString ShownText() const;
    /// The id of the <link> at a point of the label; empty when there is none.
    QString LinkAt(QPointF parPoint) const;

signals:
    void markupChanged();

private:
    using QQuickText::setText;
    void Translate();

    QString markupText;
};

} // namespace engine
