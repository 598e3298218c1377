/*
 * Splits a language file into keys and texts and resolves the backslash escapes in the texts.
 * ReadLanguageFile picks the lines that count, and Unescape walks through each text, leaving every
 * single escape to AppendEscape.
 */
#include "data/localisation/LanguageFile.h"

namespace Kestrom {
namespace {

/// Appends what the escape stands for, given what follows its backslash. Answers how much of that it used.
qsizetype AppendEscape(QStringView parRest, QString& parText) {
    // The two strings run in parallel: the letter at an index stands for the control character at
    // the same index. A sign that is neither letter nor number stands for itself.
    constexpr QStringView LETTERS = u"nrtabefv";
    constexpr QStringView CONTROLS = u"\n\r\t\a\b\x1b\f\v";
    const QChar locKind = parRest.front();
    if (const qsizetype locIndex = LETTERS.indexOf(locKind); locIndex >= 0 || !locKind.isLetterOrNumber()) {
        parText += locIndex >= 0 ? CONTROLS[locIndex] : locKind;
        return 1;
    }
    const int locDigits = locKind == 'u' ? 4 : locKind == 'x' ? 2 : 0;
    bool locIsCode = false;
    // For "x41" the two digits give "A" and 3 characters are used. If the code is cut short or
    // invalid, the backslash is written and 0 returned, so the caller reads the letter on as plain
    // text.
    const ushort locCode = parRest.size() > locDigits ? parRest.sliced(1, locDigits).toUShort(&locIsCode, 16) : 0;
    parText += locIsCode ? QChar(locCode) : QChar('\\');
    return locIsCode ? 1 + locDigits : 0;
}

QString Unescape(QStringView parValue) {
    QString locText;
    // Stops at a backslash that ends the text, which then stays. AppendEscape so always gets at
    // least one character.
    for (qsizetype locAt; (locAt = parValue.indexOf('\\')) >= 0 && locAt + 1 < parValue.size();) {
        locText += parValue.first(locAt);
        parValue = parValue.sliced(locAt + 1);
        parValue = parValue.sliced(AppendEscape(parValue, locText));
    }
    return locText.append(parValue);
}

} // namespace

QList<LanguageEntry> ReadLanguageFile(QString parContent) {
    constexpr QChar EN_DASH(0x2013);
    QList<LanguageEntry> locEntries;
    // A "\r\n" becomes two breaks, and the empty line between them is skipped.
    parContent.replace('\r', '\n');
    for (const QStringView locLine : QStringView(parContent).split('\n', Qt::SkipEmptyParts)) {
        const QList<QStringView> locFields = locLine.split(';');
        // Fields are split before escapes are resolved, so a semicolon within a text has to be
        // written as \x3b. Anything after a second semicolon is ignored.
        if (locFields.size() >= 2 && !locLine.startsWith('#') && !locLine.startsWith(u"//"))
            locEntries.append({locFields[0].toString(), Unescape(locFields[1]).replace(EN_DASH, '-')});
    }
    return locEntries;
}

} // namespace Kestrom
