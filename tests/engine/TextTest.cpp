/*
 * Checks formatting and markup against tables of input and expected output, parsing and field
 * access by single calls, and label layout in a running client. The first three tests need no
 * client; the last uses a fixture and calls Launch() before it creates a label.
 */
#include "engine/picture/Sprite.h"
#include "engine/text/Format.h"
#include "engine/text/Label.h"
#include "engine/text/Markup.h"
#include "support/ClientTest.h"

using namespace engine;

namespace {

TEST(FormatTest, FillsItemsByCultureAndLeavesMistakesAsTheyAre) {
    const QLocale locEnglish(QLocale::English), locFrench(QLocale::French);
    // Rows hold the format, its arguments, the culture and the expected text. In "{{{0}}}" the
    // doubled braces become single ones and the inserted "{1}" is not scanned again, which gives
    // "{{1}}". 9007199254740993 is 2^53 + 1, which a double cannot hold, so it must not pass
    // through one.
    const std::tuple<QString, QVariantList, QLocale, QString> locCases[] = {
        {"{1}-{0}-{1}", {"a", 2}, locEnglish, "2-a-2"},
        {"{0:N0} {0}", {1234567}, locEnglish, "1,234,567 1234567"},
        {"{0:N0} {1} {1:F2}", {1234, 0.5}, locFrench, "1\u202f234 0,5 0,50"},
        {"{0:000} {0:D2} {1:D2} #{2:X2}", {7, -3, 11}, locEnglish, "007 07 -03 #0B"},
        {"{0:0.##} {1:0.##} {0,5}|{0,-5}|", {2.5, 3.0}, locEnglish, "2.5 3   2.5|2.5  |"},
        {"{0}", {Q_INT64_C(9007199254740993)}, locEnglish, "9007199254740993"},
        {"{{{0}}} { } {x} {3} {0", {"{1}"}, locEnglish, "{{1}} { } {x} {3} {0"},
        {"{1234} {0,} {0:a{b} }}{{ {0,-2:D3}", {7}, locEnglish, "{1234} {0,} {0:a{b} }{ 007"},
    };
    for (const auto& [locFormat, locArguments, locCulture, locExpected] : locCases)
        EXPECT_EQ(FormatList(locFormat, locArguments, locCulture), locExpected);
}

TEST(ConvertTest, RefusesWhatDoesNotFit) {
    // 2147483648 is one more than a 32-bit int can hold: overflow is refused, not wrapped.
    for (const QString locText : {"", "1x", "1.0", "2147483648", "0x10", "1,000"})
        EXPECT_FALSE(TryParse<int>(locText)) << qPrintable(locText);
    for (const QString locText : {"nan", "inf", "0,5"})
        EXPECT_FALSE(TryParse<double>(locText)) << qPrintable(locText);
    EXPECT_FALSE(TryParse<bool>(u"1"));
    EXPECT_EQ(TryParse<bool>(u"TRUE"), true);
    EXPECT_EQ(TryParse<Sprite::FillMode>(u"Crop"), Sprite::Crop);
    // A number is accepted if an enumerator has that value, so 1 parses and 7 does not; names must
    // match in case.
    EXPECT_EQ(TryParse<Sprite::FillMode>(u"1"), Sprite::Stretch);
    EXPECT_FALSE(TryParse<Sprite::FillMode>(u"crop") || TryParse<Sprite::FillMode>(u"7"));

    // Numbers on the wire do not follow the player's language.
    const QLocale locDefault;
    QLocale::setDefault(QLocale::French);
    SetCulture(QLocale::French);
    EXPECT_EQ(TryParse<double>(u"0.5"), 0.5);
    EXPECT_EQ(TryParse<qint64>(u"-9007199254740993"), Q_INT64_C(-9007199254740993));
    EXPECT_FALSE(TryParse<double>(u"0,5"));
    // Both settings outlive the test, so without this later tests would run in French.
    QLocale::setDefault(locDefault);
    SetCulture(QLocale(QLocale::English, QLocale::UnitedStates));

    QObject locObject;
    EXPECT_EQ(SetField(locObject, u"objectName", u"x"), FieldResult::UNKNOWN_FIELD);
}

TEST(MarkupTest, OnlyBalancedTagsOfTheGameCount) {
    // A tag without its partner stays as text, and so does a pair whose colour cannot be read.
    // Text escaped twice still shows as it was written.
    const std::pair<QString, QString> locCases[] = {
        {"<b>a</b> <#FF0000>b</color> <size=20><link=\"x\">c</link></size>", "a b c"},
        {"<b>open <color=red>x</color>", "<b>open x"},
        {"a</b> 1 < 2 <color=nonsense>x</color>", "a</b> 1 < 2 <color=nonsense>x</color>"},
        {"<b>" + markup::Escape(markup::Escape("</b><i>x</i>")) + "</b>", "</b><i>x</i>"},
    };
    for (const auto& [locMarkup, locShown] : locCases)
        EXPECT_EQ(markup::Strip(locMarkup), locShown);
    EXPECT_EQ(markup::Translate("<b><img src=\"http://x\">&</b>", 20).text,
              "<b>&lt;img src=&quot;http://x&quot;&gt;&amp;</b>");
}

using LabelTest = test::ClientTest;

TEST_F(LabelTest, SizesAndLinksReachTheLayout) {
    Launch();
    auto* locLabel = qobject_cast<Label*>(Create("Label { text: 'WWW' }"));
    const double locPlainWidth = locLabel->implicitWidth();
    locLabel->SetText("<size=200%>WWW</size>");
    EXPECT_NEAR(locLabel->implicitWidth(), locPlainWidth * 2, 3);

    locLabel->SetText("<link=a b>WWW</link>WWW");
    Frames(1);
    EXPECT_EQ(locLabel->LinkAt({10, 15}), "a b");
    // The link covers the first three letters, so a point 20 past their width falls on the
    // unlinked ones.
    EXPECT_EQ(locLabel->LinkAt({locPlainWidth + 20, 15}), "");
}

} // namespace
