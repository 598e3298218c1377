/*
 * Reads the brace markup of rules texts. Scan does all the parsing in one pass and hands plain
 * characters and finished groups to its two callbacks. ConvertKeywords uses both to build the text
 * to show, while ExtractKeywords collects only the groups, from which the option and splendor
 * lookups read their arguments.
 */
#include "data/cards/CardTextUtils.h"

#include "data/localisation/Localise.h"
#include "engine/text/Format.h"

namespace Kestrom::CardTextUtils {
namespace {

enum class Nested { DROP, KEEP };

/// Hands over each character outside any group, and the items of each top-level group.
template <class OnText, class OnGroup>
void Scan(const QString& parText, Nested parNested, OnText parOnText, OnGroup parOnGroup) {
    int locDepth = 0;
    QStringList locItems{QString()};
    for (const QChar locCharacter : parText) {
        // The depth rises before a character is handled and falls after it, so both braces count
        // as inside their group. With KEEP, "{a|b{c}}d" hands over the items "a" and "b{c}", then
        // the character "d".
        locDepth += locCharacter == '{';
        if (locDepth >= 2) {
            if (parNested == Nested::KEEP)
                locItems.last() += locCharacter;
        } else if (locDepth == 1) {
            if (locCharacter == '}')
                parOnGroup(std::exchange(locItems, {QString()}));
            else if (locCharacter == '|')
                locItems.append(QString());
            else if (locCharacter != '{')
                locItems.last() += locCharacter;
        } else if (locDepth == 0 && locCharacter != '{' && locCharacter != '}') {
            parOnText(locCharacter);
        }
        locDepth -= locCharacter == '}';
    }
}

} // namespace

QString ConvertKeywords(const QString& parRawText) {
    QString locText;
    Scan(
        parRawText, Nested::DROP, [&](QChar parCharacter) { locText += parCharacter; },
        [&](const QStringList& parItems) { locText += ConvertedKeyword(parItems); });
    // The form with two backslashes goes first; otherwise the second replacement would match its
    // end and leave a backslash behind. Wordings put in for keywords are covered too.
    return locText.replace(R"(\\n)", "\n").replace(R"(\n)", "\n").replace(R"(\!)", "!");
}

QList<QStringList> ExtractKeywords(const QString& parRawText) {
    QList<QStringList> locGroups;
    Scan(
        parRawText, Nested::KEEP, [](QChar) {}, [&](const QStringList& parItems) { locGroups.append(parItems); });
    return locGroups;
}

QString ConvertedKeyword(const QStringList& parItems) {
    const QString locWording = Localise(parItems.value(0).toUpper());
    // Without arguments the wording is returned unformatted, so placeholders in it stay visible.
    if (parItems.size() <= 1)
        return locWording;
    return engine::FormatList(locWording, QVariantList(parItems.begin() + 1, parItems.end()));
}

QString GetOptionText(const QString& parCardText, int parOptionIndex) {
    for (const QStringList& locItems : ExtractKeywords(parCardText)) {
        // Options follow the cost in a splendor group and the keyword in an options group. Option
        // 1 of "{splendor|3|Draw|Gain}" is item 2 + 1, "Gain". Zero marks a group without options.
        const int locFirstOption = locItems[0] == "splendor" ? 2 : locItems[0] == "options" ? 1 : 0;
        if (locFirstOption > 0 && locFirstOption + parOptionIndex < locItems.size())
            return locItems.value(locFirstOption + parOptionIndex);
    }
    return {};
}

int GetSplendorCost(const QString& parCardText) {
    // The first splendor group with an argument decides; without one the cost is 0.
    for (const QStringList& locItems : ExtractKeywords(parCardText))
        if (locItems[0] == "splendor" && locItems.size() >= 2)
            return engine::Parse<int>(locItems[1]);
    return 0;
}

} // namespace Kestrom::CardTextUtils
