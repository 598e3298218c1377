/*
 * Checks which loading hints the client offers, by starting it on small hint tables written into
 * the test's folder, or on its packaged content, and then asking the hint manager. The tables have
 * to be in place before the start; afterwards an account line fed to the client sets the level
 * that the random draws depend on.
 */
#include "data/store/DataManager.h"
#include "engine/resources/Resources.h"
#include "home/hints/LoadingHintManager.h"
#include "support/ClientTest.h"

using namespace Kestrom;
using namespace testing;

namespace {

struct LoadingHintsTest : test::ClientTest {
    void StartWith(const QByteArray& parQuests, const QByteArray& parRandom) {
        test::WriteFile(folder.filePath("content/loading_hints_quests.txt"), parQuests);
        test::WriteFile(folder.filePath("content/loading_hints_random.txt"), parRandom);
        configuration.Set("resources", folder.filePath("content"));
        StartGame();
    }
    static LoadingHintManager& Hints() { return LoadingHintManager::Get(); }
    /// The keys that can be drawn at that level.
    QSet<QString> Candidates(int parLevel) {
        Feed(QString("$sset|id:12|t:ACCOUNT|dr:you|level:%1").arg(parLevel));
        QSet<QString> locSeen;
        // Sampling stands in for a list of candidates: with three suitable hints and even odds,
        // 300 draws practically cannot miss one.
        for (int locDraw = 0; locDraw < 300; ++locDraw)
            locSeen.insert(Hints().GetRandomLoadingHint());
        return locSeen;
    }
};

TEST_F(LoadingHintsTest, ARandomHintSuitsTheLevelAndTopLevelHintsSuitEveryoneAboveThem) {
    StartWith("id;hint\n", "KEY;;LEVEL\nA;;4\nB;;5\nC;;20\nD;;30\nE;;32\nF;;47\nG;;48\n");
    // Level 20 takes B, 15 levels below it, but not A, 16 below. At 47 that window begins at 32,
    // yet D at 30 still counts as a top-level hint, while G at 48 is too high.
    const struct {
        int level;
        QStringList keys;
    } locCases[]{{20, {"B", "C"}}, {47, {"D", "E", "F"}}, {30, {"C", "D"}}, {2, {}}};
    for (const auto& locCase : locCases) {
        QSet<QString> locExpected;
        for (const QString& locKey : locCase.keys)
            locExpected.insert("LOADING_HINT_RANDOM_" + locKey);
        // With no suitable hint the draw gives an empty string, so the set of draws holds that one
        // entry.
        if (locExpected.isEmpty())
            locExpected.insert("");
        EXPECT_EQ(Candidates(locCase.level), locExpected) << locCase.level;
    }
    TakeLog();
}

TEST_F(LoadingHintsTest, QuestsHaveAHintOnlyWithTextInTheirSecondFieldAndABadLevelCountsAsZero) {
    // Row 1 has text and still gives no hint, because the first line is skipped as the header. The
    // log counts rows from 0 after the header, which makes B row 1.
    StartWith("1;header\n2;\n3;  \n4;yes\n5\n", "KEY;;LEVEL\nA;;0\nB;;ten\n");
    EXPECT_THAT(Hints().questLoadingHintIds, ElementsAre(4));
    EXPECT_TRUE(Hints().GetQuestLoadingHint(4).value_or("").startsWith("A puzzle"));
    EXPECT_EQ(Hints().GetQuestLoadingHint(2), std::nullopt);
    EXPECT_THAT(TakeLog(), Contains("Error line 1 - B;;ten"));
    ASSERT_EQ(Hints().loadingHints.size(), 2);
    EXPECT_EQ(Hints().loadingHints[1].level, 0);
}

// Before a quest the versus splash tells of that quest, not of ranked stars or drafts.
TEST_F(LoadingHintsTest, EveryQuestFoughtAgainstACharacterHasAHintOfItsOwn) {
    StartGame();
    QFile locTable(QDir(engine::Resources::PackagedFolder()).filePath("quests.txt"));
    ASSERT_TRUE(locTable.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList locRows = QString::fromUtf8(locTable.readAll()).split('\n', Qt::SkipEmptyParts).mid(1);
    ASSERT_FALSE(locRows.isEmpty());
    for (const QString& locRow : locRows) {
        const QStringList locFields = locRow.split(';');
        if (locFields.value(1) == "TRUE" && !locFields.value(4).isEmpty()) {
            EXPECT_TRUE(Hints().GetQuestLoadingHint(locFields[0].toInt())) << "quest " << locFields[0].toStdString();
        }
    }
}

TEST_F(LoadingHintsTest, ThePackagedHintsHaveTheirTexts) {
    StartGame();
    // A key without a text comes back as itself, as the made-up keys B to F do above, so the
    // prefix betrays a missing text.
    for (const int locQuest : Hints().questLoadingHintIds)
        EXPECT_FALSE(Hints().GetQuestLoadingHint(locQuest)->startsWith("LOADING_HINT")) << locQuest;
    for (const LoadingHint& locHint : Hints().loadingHints)
        EXPECT_FALSE(
            LoadingHintManager::GetProperHint("LOADING_HINT_RANDOM_" + locHint.key).startsWith("LOADING_HINT"));
}

} // namespace
