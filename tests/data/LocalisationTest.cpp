/*
 * Writes small language files to the test folder and checks how a key becomes text: the current
 * language first, then English, then the key itself, with keywords and arguments filled in. The
 * constructor writes the files and points the configuration at them, and a test that needs a
 * certain locale sets it before StartGame. The last tests cover names sent by a server and a few
 * conversion helpers.
 */
#include "app/ApplicationManager.h"
#include "data/ColorUtils.h"
#include "data/ResourceManager.h"
#include "data/Utils.h"
#include "data/localisation/LanguageFile.h"
#include "data/localisation/LocalisationManager.h"
#include "engine/text/Markup.h"
#include "support/ClientTest.h"

#include <QQuickItem>

using namespace Kestrom;
using namespace testing;

namespace {

class LocalisationTest : public test::ClientTest {
protected:
    LocalisationTest() {
        // A keyword's words may hold the tag of a keyword after it in the file.
        Put("English/platformSpecific", "CLICK_PC;click\nCLICK_TABLET;tap\nAIM_PC;{press} it\nAIM_TABLET;{press} "
                                        "it\nPRESS_PC;click\nPRESS_TABLET;hold");
        // HELLO is there twice on purpose: the first entry is kept and the second only causes a
        // warning.
        Put("English/items", "HELLO;Hello {0}\nONLY_ENGLISH;Plain {{x}}\nHOW;Just {click}\nHELLO;Second\nAIM;{aim}");
        Put("French/items", "HELLO;Salut {0}");
        Put("English/market", "CRATE;Crate");
        Put("English/Quests/trial", "TRIAL;Trial");
        Put("French/Quests/trial", "TRIAL;Épreuve");
        configuration.Set("resources", folder.path());
    }

    void Put(const QString& parName, const QByteArray& parContent) {
        test::WriteFile(folder.filePath("Languages/" + parName + ".txt"), parContent);
    }
    static LocalisationManager& Manager() { return *ApplicationManager::localisationManager; }
};

TEST(LanguageFileTest, ReadsLinesAndEscapes) {
    QStringList locRead;
    // A comment mark counts only at the very start of a line, so " #c" is an ordinary key. A line
    // without a semicolon is skipped, a third field is ignored and an empty text is kept.
    for (const LanguageEntry& locEntry : ReadLanguageFile(
             "#a;1\r\n//b;2\n #c;3\nno field\nd;4;5\ne;\n\nf;x\\ny\\u00e9\\x41\\!\\\\n\u2013\ng;\\q\\u12\\"))
        locRead += locEntry.key + '=' + locEntry.text;
    // A doubled backslash gives one backslash, so the n after it stays a letter, and the long dash
    // becomes a hyphen. Unknown or incomplete escapes are left as written.
    EXPECT_THAT(locRead, ElementsAre(" #c=3", "d=4", "e=", "f=x\nyéA!\\n-", "g=\\q\\u12\\"));
}

TEST_F(LocalisationTest, FallsBackToEnglishAndThenToTheKeyAndWarnsOnce) {
    // There is no Canadian French file; the language alone selects French.
    device->facts.locale = QLocale("fr_CA");
    StartGame();
    EXPECT_THAT(TakeLog(), Contains("HELLO appear twice in file Languages/English/items"));
    // The number is written with the decimal comma of the chosen language.
    EXPECT_EQ(Localise("HELLO", 0.5), "Salut 0,5");
    // The forced value is the English entry as it stands, with its placeholder unfilled.
    EXPECT_EQ(Manager().GetForcedLocalisedValue("HELLO"), "Hello {0}");
    // Two rounds, but the log below holds each warning once.
    for (int locTime = 0; locTime < 2; ++locTime) {
        EXPECT_EQ(Localise("ONLY_ENGLISH"), "Plain {{x}}");
        // The unknown key looks like markup and must come back escaped: were the tags live, Strip
        // would remove them.
        EXPECT_EQ(engine::markup::Strip(Localise("<b>CRATE</b>")), "<b>CRATE</b>");
    }
    EXPECT_THAT(TakeLog(),
                ElementsAre("ONLY_ENGLISH does not exists in French", "<b>CRATE</b> does not exists in French",
                            "<b>CRATE</b> does not exists in default dictionary : English"));
    EXPECT_EQ(Localise("market.CRATE"), "Crate");
    EXPECT_EQ(Localise("HOW"), "Just tap");
    // The text becomes "{press} it" and then "hold it", so the words of a keyword are themselves
    // searched for keywords, and the tablet wording is taken.
    EXPECT_EQ(Localise("AIM"), "hold it");
}

TEST_F(LocalisationTest, AChangeReachesTheScreenAndSurvivesARestart) {
    device->facts.locale = QLocale("fi_FI");
    StartGame();
    // No language file matches Finnish, which gives -1, and the texts below are English.
    EXPECT_EQ(Manager().GetSystemLanguageIndex(), -1);
    // One label is bound to a key and the other calls the translator itself; a change of language
    // must refresh both.
    Create(R"(Column { objectName: "both"; Label { key: "GUEST_ACCOUNT_NAME" } Label { text: Loc.tr("HELLO", 3) } })");
    EXPECT_THAT(Texts("both"), ElementsAre("Guest", "Hello 3"));

    Manager().ChangeLanguageByIndex(1);
    // An unknown language is ignored and French stays.
    Manager().ChangeLanguage("Klingon");
    EXPECT_THAT(Texts("both"), ElementsAre("Invité", "Salut 3"));
    // Quest texts are loaded on demand, for the current language and for English, as the forced
    // value shows.
    Manager().LoadQuestLocalisationFile("trial");
    EXPECT_EQ(Localise("TRIAL"), "Épreuve");
    EXPECT_EQ(Manager().GetForcedLocalisedValue("TRIAL"), "Trial");

    // Starting again acts as a restart: the chosen French wins although the device is still
    // Finnish.
    StartGame();
    EXPECT_EQ(Localise("GUEST_ACCOUNT_NAME"), "Invité");
}

TEST_F(LocalisationTest, NamesFromAServerReachOnlyPackagedResources) {
    test::WriteFile(folder.filePath("secret.txt"), "LEAK;leak");
    StartGame();
    // From a language's Quests folder, three steps up lead to the file written above, so it is the
    // name that is refused and not a missing file.
    Manager().LoadQuestLocalisationFile("../../../secret");
    EXPECT_FALSE(LocalisationManager::HasDefaultValue("LEAK"));
    EXPECT_EQ(ResourceManager::GetSprite("icons/cog"), "icons/cog");
    // This path would lead back to the same existing icon, yet the step upwards alone gets it
    // refused.
    EXPECT_EQ(ResourceManager::GetSprite("icons/../icons/cog"), "");
    EXPECT_EQ(ResourceManager::LoadShoreTemplate("x/../../OutgameScene"), nullptr);
    TakeLog();
}

TEST(UtilsTest, ConvertsNamesNumbersAndColours) {
    // The colour case traces as 0.4 * 255 = 102 = 66 in hex and 0.04 * 255 = 10 = 0A, with the
    // alpha left out. Zero and negative numbers have no Roman form and give an empty text.
    const std::pair<QString, const char*> CASES[] = {
        {Utils::ToMacroCase("cardBack2"), "CARD_BACK_2"},
        {Utils::ToMacroCase("ABCD"), "A_BC_D"},
        {Utils::ToUpperCamelCase("CARD_BACK", true), "CardBack"},
        {Utils::ToUpperCamelCase("CARD_BACK", false), "cardBack"},
        {Utils::ComputeSha1Hash("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d"},
        {ColorUtils::ConvertToHtml(QColor::fromRgbF(0.4f, 1, 0.04f, 0.5f)), "#66FF0A"},
        {engine::EnumName(ColorUtils::ConvertToCurrency(CardColor::yellow)), "yellow"},
        {engine::EnumName(ColorUtils::ConvertToCurrency(CardColor::multi)), "gold"},
        {engine::EnumName(ColorUtils::ConvertToCardColor(Currency::quorin)), "human"},
        {Utils::ConvertToRomanNumber(4), "IV"},
        {Utils::ConvertToRomanNumber(49), "XLIX"},
        {Utils::ConvertToRomanNumber(1994), "MCMXCIV"},
        {Utils::ConvertToRomanNumber(3999), "MMMCMXCIX"},
        {Utils::ConvertToRomanNumber(0), ""},
        {Utils::ConvertToRomanNumber(-3), ""},
    };
    for (const auto& [locResult, locExpected] : CASES)
        EXPECT_EQ(locResult, locExpected);
}

TEST(UtilsTest, APathNamesTheAncestorsFromTheTopDown) {
    // Parents are declared before children, so the children are destroyed first and no parent is
    // left holding a dead item.
    QQuickItem locScene, locPanel(&locScene), locButton(&locPanel);
    locScene.setObjectName("Home");
    locPanel.setObjectName("Panel");
    locButton.setObjectName("Play");
    EXPECT_EQ(Utils::GetTransformPath(&locButton), "Home/Panel/Play");
    EXPECT_EQ(Utils::GetTransformPath(&locScene), "Home");
}

} // namespace
