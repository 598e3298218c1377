/*
 * Translates the markup into text that Qt can show, or strips it to plain text. Read does the
 * shared parsing: it cuts the markup into pieces and turns each tag without a partner back into
 * text. Translate then walks the pieces, keeps the open styles in lists and writes each run of
 * text with its complete set of styles. Escaped brackets stay replaced until the tags have been
 * matched, and only then become "<" again.
 */
#include "engine/text/Markup.h"

#include <QColor>
#include <QMap>
#include <QRegularExpression>

namespace engine::markup {
namespace {

// A noncharacter, which no real text holds. It stands for a "<" that opens no tag.
constexpr QChar LITERAL_BRACKET(0xFDD0);

struct Piece {
    QString text;
    /// Empty for text, which a tag also becomes when it turns out to have no partner.
    QString tag;
    QString value;
    bool isClosing = false;
};

// "#11223344" is rearranged to "#44112233"; shorter values and colour names go to QColor as they
// are.
QColor ColourOf(const QString& parValue) {
    // Here the alpha comes last; Qt expects it first.
    return QColor(parValue.startsWith('#') && parValue.size() == 9 ? '#' + parValue.right(2) + parValue.mid(1, 6)
                                                                   : parValue);
}

// Refuses values where none belong, such as "</color=red>" or "<b=1>". The size pattern also
// guarantees PixelSizeOf a value that is not empty and begins with a sign or a digit.
bool IsWellFormed(const Piece& parTag) {
    static const QRegularExpression SIZE(R"(^[+-]?\d{1,3}(\.\d+)?%?$)");
    if (parTag.isClosing || parTag.tag == "b" || parTag.tag == "i")
        return parTag.value.isEmpty();
    if (parTag.tag == "color")
        return ColourOf(parTag.value).isValid();
    return parTag.tag == "size" ? SIZE.match(parTag.value).hasMatch() : !parTag.value.isEmpty();
}

Piece ReadTag(const QRegularExpressionMatch& parMatch) {
    Piece locPiece{parMatch.captured(), parMatch.captured(2).toLower(), parMatch.captured(3).remove('"'),
                   parMatch.hasCaptured(1)};
    // The short form "<#ff0000>" is stored as a color tag, so "</color>" closes it.
    if (parMatch.hasCaptured(4))
        locPiece = {parMatch.captured(), "color", parMatch.captured(4)};
    // A refused tag keeps its source text but no tag name, which makes it ordinary text.
    return IsWellFormed(locPiece) ? locPiece : Piece{parMatch.captured()};
}

/// Cuts the markup into text and tags that all have their partner.
QList<Piece> Read(const QString& parMarkup) {
    static const QRegularExpression TAG(
        R"(<(?:(/)?(color|size|link|b|i)(?:=([^<>\n]*))?|(#[0-9a-f]{6}(?:[0-9a-f]{2})?))>)",
        QRegularExpression::CaseInsensitiveOption);
    QList<Piece> locPieces;
    QMap<QString, QList<qsizetype>> locOpen;
    qsizetype locDone = 0;
    for (const QRegularExpressionMatch& locMatch : TAG.globalMatch(parMarkup)) {
        // The text before a tag is added even when empty; after that, the size of the list is the
        // index the tag itself will get.
        locPieces.append({parMarkup.mid(locDone, locMatch.capturedStart() - locDone)});
        locDone = locMatch.capturedEnd();
        Piece locPiece = ReadTag(locMatch);
        if (!locPiece.isClosing)
            locOpen[locPiece.tag].append(locPieces.size());
        else if (locOpen[locPiece.tag].isEmpty())
            locPiece.tag.clear();
        else
            locOpen[locPiece.tag].removeLast();
        locPieces.append(locPiece);
    }
    locPieces.append({parMarkup.mid(locDone)});
    // What is left was never closed. In "<b><b>x</b>" the closing tag takes the second opening, so
    // the first one is shown as text.
    for (const QList<qsizetype>& locUnclosed : locOpen)
        for (const qsizetype locIndex : locUnclosed)
            locPieces[locIndex].tag.clear();
    // This must come after the matching, or an escaped "<b>" would be read as a tag.
    for (Piece& locPiece : locPieces) {
        locPiece.text.replace(LITERAL_BRACKET, '<');
        locPiece.value.replace(LITERAL_BRACKET, '<');
    }
    return locPieces;
}

int PixelSizeOf(const QString& parValue, double parBase) {
    const double locNumber = QString(parValue).remove('%').toDouble();
    // With a base of 20, "150%" gives 30, "12" gives 12 and "-4" gives 16. The percent sign is
    // tested first, so "+50%" gives 10, not 30.
    const double locSize = parValue.endsWith('%')  ? parBase * locNumber / 100
                           : parValue[0].isDigit() ? locNumber
                                                   : parBase + locNumber;
    return std::max(qRound(locSize), 1);
}

/// Each run of text carries all of its styles, so tags may overlap in any order.
QString StyledRun(const QString& parText, const QMap<QString, QStringList>& parStyles, double parPixelSize) {
    // Escaping comes first, or it would also escape the elements added below. Every second blank
    // of a run becomes a hard one, because HTML would merge them.
    QString locHtml = parText.toHtmlEscaped().replace('\n', "<br>").replace("  ", " &nbsp;");
    // Styled text would take it for an ordinary blank, and break the line there.
    locHtml.replace(QChar::Nbsp, "&nbsp;");
    const auto locWrap = [&](const QString& parTag, const QString& parElement, const auto& parAttributes) {
        // The last value belongs to the innermost open tag and wins. For b and i that value is
        // empty, so the length of the list tells whether the style is on.
        if (const QStringList locValues = parStyles.value(parTag); !locValues.isEmpty())
            locHtml = '<' + parElement + parAttributes(locValues.last()) + '>' + locHtml + "</" + parElement + '>';
    };
    locWrap("b", "b", [](const QString&) { return QString(); });
    locWrap("i", "i", [](const QString&) { return QString(); });
    locWrap("color", "font",
            [](const QString& parValue) { return " color=\"" + ColourOf(parValue).name(QColor::HexArgb) + '"'; });
    locWrap("size", "span", [&](const QString& parValue) {
        return QString(" style=\"font-size:%1px\"").arg(PixelSizeOf(parValue, parPixelSize));
    });
    // Percent encoding keeps quotes and other special characters of an id from ending the
    // attribute; Label::LinkAt decodes it.
    locWrap("link", "a",
            [](const QString& parValue) { return " href=\"" + QString(parValue.toUtf8().toPercentEncoding()) + '"'; });
    return locHtml;
}

} // namespace

QString Escape(QString parText) {
    return parText.replace('<', LITERAL_BRACKET);
}

QString Strip(const QString& parMarkup) {
    QString locText;
    for (const Piece& locPiece : Read(parMarkup))
        if (locPiece.tag.isEmpty())
            locText += locPiece.text;
    return locText;
}

Translation Translate(const QString& parMarkup, double parPixelSize) {
    // Without "<" there can be no tag, so Read is skipped and its replacement of escaped brackets
    // is done here.
    if (!parMarkup.contains('<'))
        return {QString(parMarkup).replace(LITERAL_BRACKET, '<'), Translation::Format::PLAIN};
    Translation locResult{{}, Translation::Format::STYLED};
    // The open values of each tag name, innermost last. In
    // "<color=red>a<color=blue>b</color>c</color>" the first closing tag removes blue, so c is red
    // again. Read has left only paired tags, so a closing tag finds a value to remove.
    QMap<QString, QStringList> locStyles;
    for (const Piece& locPiece : Read(parMarkup)) {
        if (locPiece.tag == "size")
            locResult.format = Translation::Format::RICH;
        if (locPiece.tag.isEmpty())
            locResult.text += locPiece.text.isEmpty() ? QString() : StyledRun(locPiece.text, locStyles, parPixelSize);
        else if (locPiece.isClosing)
            locStyles[locPiece.tag].removeLast();
        else
            locStyles[locPiece.tag].append(locPiece.value);
    }
    return locResult;
}

} // namespace engine::markup
