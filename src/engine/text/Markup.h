#pragma once

#include <QString>

/// The game's text markup: <color=NAME>, <#RRGGBB> (both closed by </color>), <size=N>, <b>, <i> and <link=ID>.
/// Anything else, and any tag without its partner, is shown as it is.
namespace engine::markup {

/// Makes text from a server or a player safe to put into markup: it will be shown literally.
/// Escaping twice does no harm. The result is for labels only, never for the wire.
QString Escape(QString parText);

/// What a label shows of the markup, as plain text.
QString Strip(const QString& parMarkup);

struct Translation {
    enum class Format { PLAIN, STYLED, RICH };

    QString text;
    Format format;
};

/// Into the simplest of Qt's text formats that can show it. Relative sizes count from `parPixelSize`.
Translation Translate(const QString& parMarkup, double parPixelSize);

} // namespace engine::markup
