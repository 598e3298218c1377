/*
 * Checks how blueprint text is parsed and when a blueprint is unlocked. Parsing needs only a
 * started game, while unlocking is measured against an account's level and completed quests, hence
 * the two fixtures. Unreadable lines are skipped and reported in the log, which TakeLog empties as
 * it reads, so each check counts only the reports since the last one.
 */
#include "collection/blueprints/Blueprint.h"
#include "data/ResourceManager.h"
#include "data/cards/Card.h"
#include "data/records/Account.h"
#include "data/records/SmallRecords.h"
#include "modes/solo/QuestManager.h"
#include "support/ClientTest.h"
#include "support/ScreenTest.h"

using namespace Kestrom;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct BlueprintFormat : test::ClientTest {
    BlueprintFormat() { StartGame(); }
};

TEST_F(BlueprintFormat, ReadsMetadataAndCardsAndSkipsWhatItCannotRead) {
    // Mixes line endings, an empty line and a comment, none of which may be reported. Image comes
    // before Name to show that the order of the two does not decide which picture is used.
    const Blueprint locImageFirst =
        BlueprintManager::Parse("a", "#Image: 030\r\n#Name: OAKS\n\n3 Elder Stag\n3 Elder Stag\n"
                                     "1 Acorn Hoarder  \n1 Acorn Hoarder\n-- a comment\n");
    EXPECT_EQ(locImageFirst.GetReferenceName(), "OAKS");
    EXPECT_EQ(locImageFirst.GetImageSpriteName(), "030") << "an Image line wins over the name";
    ASSERT_EQ(locImageFirst.GetCardlist().size(), 2) << "a trailing blank belongs to the name";
    // Two lines of 3 copies of the same card merge into one entry of 6.
    EXPECT_EQ(locImageFirst.GetCardlist()[0].second, 6);
    EXPECT_THAT(locImageFirst.GetColors(), ElementsAre(CardColor::green));
    // Weighted by copies: six cards at 5 and one at 1 give 31 / 7, about 4.43.
    EXPECT_DOUBLE_EQ(locImageFirst.GetQuorinAverage(), 5.0 * 6 / 7 + 1.0 / 7);
    const QStringList locLog = TakeLog();
    ASSERT_EQ(locLog.size(), 1);
    EXPECT_TRUE(locLog[0].contains("unrecognized card name: Acorn Hoarder  ")) << locLog[0].toStdString();

    // The leading blanks matter: " #x" is no longer a tag and "  --" no longer a comment, so both
    // are read as card lines and fail.
    const Blueprint locBare = BlueprintManager::Parse("b", "#Name: BARE\n#Order: 4\n #x\n  -- not a comment\n"
                                                           "#RequirementType: LEVEL\n#RequirementParam: 5\n");
    EXPECT_EQ(locBare.GetImageSpriteName(), "BARE");
    EXPECT_EQ(locBare.GetOrder(), 4);
    // With no cards the average is 0 instead of a division by zero.
    EXPECT_EQ(locBare.GetQuorinAverage(), 0);
    EXPECT_EQ(locBare.GetRequirementLevel(), 5);
    EXPECT_EQ(TakeLog().size(), 2) << "both unreadable lines are reported";

    const Blueprint locNameless = BlueprintManager::Parse("c", "#RequirementType: LEVEL\n#RequirementParam: five\n");
    EXPECT_EQ(locNameless.GetReferenceName(), "UNKNOWN");
    // A level that is not a number becomes -1, which can never be met, and is not reported.
    EXPECT_EQ(locNameless.GetRequirementLevel(), -1);
    EXPECT_FALSE(locNameless.IsUnlockPossible());
    EXPECT_THAT(TakeLog(), IsEmpty());
}

TEST_F(BlueprintFormat, ThePackagedBlueprintsLoadInOrderAndUnlockOnce) {
    BlueprintManager& locManager = BlueprintManager::Get();
    const QList<const Blueprint*> locAll = locManager.GetBlueprints();
    ASSERT_EQ(locAll.size(), 9);
    EXPECT_EQ(locAll.first()->GetReferenceName(), "BLUEPRINT_01");
    for (const Blueprint* locBlueprint : locAll) {
        int locCopies = 0;
        for (const auto& [locCard, locCount] : locBlueprint->GetCardlist())
            locCopies += locCount;
        EXPECT_EQ(locCopies, 30) << locBlueprint->GetReferenceName().toStdString();
    }
    EXPECT_THAT(TakeLog(), IsEmpty());
}

} // namespace

namespace {

struct BlueprintUnlock : test::ScreenTest {
    BlueprintUnlock() { StartWithAccount(); }
};

TEST_F(BlueprintUnlock, ALevelOrAFinishedQuestUnlocksOnceAndMarksTheBlueprintNew) {
    QuestManager& locQuests = *ApplicationManager::resourceManager->GetQuestManager();
    const QString locQuest = locQuests.GetQuestModel(12).name;
    // An empty name or an already completed quest would make the quest cases below meaningless.
    ASSERT_FALSE(locQuest.isEmpty() || locQuests.IsQuestCompleted(12));
    // The account passes at 12 and fails at 13, so reaching the level exactly is enough.
    const struct {
        QString text;
        bool isPossible;
    } CASES[]{
        {"#RequirementType: LEVEL\n#RequirementParam: 12\n", true},
        {"#RequirementType: LEVEL\n#RequirementParam: 13\n", false},
        {"#RequirementType: QUEST\n#RequirementParam: " + locQuest + "\n", false},
        {"#RequirementType: QUEST\n#RequirementParam: 2\n", false},
    };
    for (const auto& locCase : CASES)
        EXPECT_EQ(BlueprintManager::Parse("x", locCase.text).IsUnlockPossible(), locCase.isPossible)
            << locCase.text.toStdString();
    // The record's id is the quest's model id; adding it turns the same requirement from
    // impossible to possible.
    Add<CompletedQuest>(12, DataManager::DATAROOM_NAME_ID_COMPLETED_QUESTS);
    EXPECT_TRUE(
        BlueprintManager::Parse("x", "#RequirementType: QUEST\n#RequirementParam: " + locQuest).IsUnlockPossible());

    BlueprintManager& locManager = BlueprintManager::Get();
    const Blueprint& locFirst = *locManager.GetBlueprint("BLUEPRINT_01");
    const Blueprint& locLevelTwenty = *locManager.GetBlueprint("BLUEPRINT_09");
    ASSERT_TRUE(locFirst.IsLocked());
    // The call does more than list: it unlocks what has become possible, marks it new and returns
    // just those, so repeating it gives an empty list.
    const QList<const Blueprint*> locUnlocked = locManager.GetBlueprintRewards();
    EXPECT_EQ(locUnlocked.size(), 8) << "all but the one of level 20, in load order";
    EXPECT_EQ(locUnlocked.first(), &locFirst);
    EXPECT_FALSE(locFirst.IsLocked());
    EXPECT_TRUE(locFirst.IsNew());
    EXPECT_TRUE(locLevelTwenty.IsLocked());
    EXPECT_THAT(locManager.GetBlueprintRewards(), IsEmpty()) << "unlocked once";
    locManager.MarkAsSeen({&locFirst});
    EXPECT_FALSE(locFirst.IsNew());
    // Names are each closed by a semicolon. Removing the first must leave the others intact, still
    // ending in one.
    EXPECT_FALSE(locManager.GetNewBlueprintPref().contains("BLUEPRINT_01;"));
    EXPECT_TRUE(locManager.GetNewBlueprintPref().endsWith(';'));

    // Only the blueprint that became possible since the last call is returned.
    Set(You(), {{"level", "20"}});
    EXPECT_THAT(locManager.GetBlueprintRewards(), ElementsAre(&locLevelTwenty));
}

} // namespace
