// Checks the language files against each other and against the sources. A key that is put together at run time is
// checked by whichever test shows it: ClientTest fails on a lookup that finds no English text.
#include "data/localisation/LanguageFile.h"
#include "engine/resources/Resources.h"
#include "support/ClientTest.h"

#include <QDirIterator>
#include <QFontDatabase>
#include <QFontInfo>
#include <QRawFont>

using namespace testing;

namespace {

using TextTable = QMap<QString, QString>;

/// Each matching file below a folder of the source tree, by its relative path.
TextTable ReadFiles(const QString& parFolder, const QStringList& parPatterns) {
    const QDir locRoot(test::SourceFolder() + '/' + parFolder);
    TextTable locFiles;
    for (QDirIterator locNext(locRoot.path(), parPatterns, QDir::Files, QDirIterator::Subdirectories);
         locNext.hasNext();)
        if (QFile locFile(locNext.next()); locFile.open(QIODevice::ReadOnly))
            locFiles[locRoot.relativeFilePath(locFile.fileName())] = locFile.readAll();
    return locFiles;
}

TextTable TextsOf(const QString& parLanguage) {
    static const QRegularExpression CUT_TEXT("^(?!#|//)[^;\n]*;[^;\n]*;.*", QRegularExpression::MultilineOption);
    const TextTable locFiles = ReadFiles("resources/Languages/" + parLanguage, {"*.txt"});
    TextTable locTexts;
    for (const auto& [locFile, locContent] : locFiles.asKeyValueRange()) {
        EXPECT_EQ(CUT_TEXT.match(locContent).captured(), "") << "A text ends at its first semicolon";
        for (const auto& [locKey, locText] : Kestrom::ReadLanguageFile(locContent)) {
            const QString locFullKey = locFile == "market.txt" ? "market." + locKey : locKey;
            EXPECT_FALSE(locTexts.contains(locFullKey)) << qPrintable(locFullKey + " is twice in " + parLanguage);
            locTexts[locFullKey] = locText;
        }
    }
    return locTexts;
}

QStringList Captures(const QRegularExpression& parPattern, const QString& parText) {
    QStringList locCaptures;
    for (const QRegularExpressionMatch& locMatch : parPattern.globalMatch(parText))
        locCaptures += locMatch.captured(1);
    return locCaptures;
}

/// The keys that a source file spells out. Halves of keys, and names that are only compared, are left out.
QStringList KeysIn(const QString& parSource) {
    static const QRegularExpression LOOKUP(
        R"((?:\bLocalise|LocalisedValue|Loc\.tr|\bSetText)\(((?:[^(),]|\([^()]*\))*))");
    static const QRegularExpression KEY_FIELD(R"(\b(?:key|keyword|\w+Key|\w+Keyword)(?::| =) ([^;\n}]*))");
    static const QRegularExpression PROMPT(
        R"re(\bShow(?:Ok|OkCancel|AcceptRefuse)Prompt\(\s*"(\w+)"(?![^;]*true\)))re");
    static const QRegularExpression WHOLE_KEY(R"re((?<!\+ |[=!]= )"([A-Z][A-Z0-9_]*[A-Z0-9])"(?! \+| [=!]=))re");
    QStringList locKeys;
    for (const QString& locExpression : Captures(LOOKUP, parSource) + Captures(KEY_FIELD, parSource))
        locKeys += Captures(WHOLE_KEY, locExpression);
    for (const QString& locWord : Captures(PROMPT, parSource))
        locKeys += "PROMPT_" + locWord.toUpper();
    return locKeys;
}

TEST(TextKeysTest, TheScanFindsEachWayToNameAKey) {
    EXPECT_THAT(KeysIn(R"(Localise(IsOn(a, b) ? "AA" : "BB", "NOT"); Localise("HALF_" + a + "_END");
                          Label { key: kind === "NOT" ? "CC" : "" } Frame { titleKey: "DD"; text: Loc.tr("EE", 1) }
                          ShowOkPrompt("ff", {}); ShowOkPrompt("raw", {}, true);)"),
                UnorderedElementsAre("AA", "BB", "CC", "DD", "EE", "PROMPT_FF"));
}

TEST(TextKeysTest, EveryKeyInTheSourcesHasAnEnglishText) {
    const TextTable locEnglish = TextsOf("English");
    const TextTable locSources = ReadFiles("src", {"*.h", "*.cpp", "*.qml"});
    ASSERT_THAT(locSources, Not(IsEmpty()));
    for (const auto& [locFile, locSource] : locSources.asKeyValueRange())
        for (const QString& locKey : KeysIn(locSource))
            EXPECT_TRUE(locEnglish.contains(locKey)) << qPrintable(locKey + " in " + locFile);
}

TEST(TextKeysTest, FrenchHasTheSameKeysAndParametersAsEnglish) {
    const auto locShapesOf = [](const QString& parLanguage) {
        static const QRegularExpression PARAMETER(R"(\{(\d+)[,:}])");
        const TextTable locTexts = TextsOf(parLanguage);
        QSet<QString> locShapes;
        for (const auto& [locKey, locText] : locTexts.asKeyValueRange()) {
            locShapes += locKey;
            for (const QString& locIndex : Captures(PARAMETER, locText))
                locShapes += locKey + " {" + locIndex + '}';
        }
        return locShapes;
    };
    const QSet<QString> locEnglish = locShapesOf("English");
    const QSet<QString> locFrench = locShapesOf("French");
    EXPECT_EQ((locEnglish - locFrench).values().join(", "), "") << "Only English has these";
    EXPECT_EQ((locFrench - locEnglish).values().join(", "), "") << "Only French has these";
}

// Neither typeface of the theme may need a stand-in from the system for a letter of a language that is offered: the
// stand-in would be whatever the machine happens to have.
TEST(TextKeysTest, TheThemesTypefacesDrawEveryLetterOfTheOfferedLanguages) {
    const TextTable locLists = ReadFiles("resources/Languages", {"languages*.txt"});
    ASSERT_EQ(locLists.size(), 2);
    // The title face is the copy that the build makes, which a client loads as it starts.
    ASSERT_GE(QFontDatabase::addApplicationFont(engine::Resources::PackagedFolder() + "/fonts/Title-Regular.ttf"), 0);
    for (const QString locFamily : {"Quorin Title", "Inter"}) {
        const QFont locFont(locFamily);
        ASSERT_EQ(QFontInfo(locFont).family(), locFamily);
        const QRawFont locGlyphs = QRawFont::fromFont(locFont);
        QString locMissing;
        for (const QString& locLanguage : locLists.value("languages.txt").trimmed().split(';'))
            for (const QString& locText : TextsOf(locLanguage).values() + locLists.values())
                for (const QChar locLetter : locText)
                    if (locLetter.isPrint() && !locLetter.isSpace() && !locGlyphs.supportsCharacter(locLetter) &&
                        !locMissing.contains(locLetter))
                        locMissing += locLetter;
        EXPECT_EQ(locMissing, "") << qPrintable(locFamily);
    }
}

} // namespace
