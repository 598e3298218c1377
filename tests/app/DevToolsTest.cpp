/*
 * Runs the developer tools as a user would: the input log analyser, the card exporter, the pointer
 * test and the screenshot key. Each test lays out its files under a private data folder, starts a
 * tool by name, waits for a sign that it is done, and then compares written files, shown texts and
 * log entries. The fixture also gathers log entries itself, so a test can search them by pattern
 * and wait for one to appear.
 */
#include "app/dev/AnalyseClientInput.h"
#include "app/dev/CardViewer.h"
#include "app/dev/HiResScreenShots.h"
#include "data/cards/Card.h"
#include "data/store/DataManager.h"
#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "support/ClientTest.h"

#include <QImage>

using namespace Kestrom;
using namespace testing;

namespace {

class DevTools : public test::ClientTest {
protected:
    DevTools() {
        // The exporter writes beside the data folder, so that folder gets a private parent.
        device->dataFolder = folder.filePath("quorin");
        // The listener is the context of the connection, which therefore ends when the listener is
        // destroyed.
        QObject::connect(&engine::Log::Get(), &engine::Log::onEntry, &listener,
                         [this](const QString& parText) { lines.append(parText); });
    }

    // Takes the name the driver starts and the name of the item whose appearance shows that the
    // tool has loaded.
    void StartTool(const QString& parName, const QString& parTool) {
        Launch();
        driver->Start(parName);
        Do("await " + parTool + " 120");
    }
    QString DataFolder() const { return device->dataFolder; }
    // A file that cannot be opened reads as an empty string. Without text mode the line ends stay
    // as written, which the check of the "\r\n" in the card table relies on.
    static QString Read(const QString& parPath) {
        QFile locFile(parPath);
        return locFile.open(QIODevice::ReadOnly) ? QString::fromUtf8(locFile.readAll()) : QString();
    }
    // Searches what was gathered since the last clear; the pattern may match anywhere in a line
    // unless it is anchored.
    QStringList Matching(const QString& parPattern) const { return lines.filter(QRegularExpression(parPattern)); }

    QObject listener;
    QStringList lines;
};

TEST_F(DevTools, TheAnalyserWritesTheRepeatedLinesWithTheirCounts) {
    test::WriteFile(DataFolder() + "/clientInput.log", "a\nb\na\nc\na\nb\n");
    StartTool("input-analysis", "AnalyseClientInput");
    Until([&] { return *Find<AnalyseClientInput>().isFinished; });
    // Of the six lines, "a" occurs three times and "b" twice; "c" occurs once and is not a
    // repeated line, so it is left out.
    EXPECT_EQ(Read(DataFolder() + "/clientInput.log.analysed.csv"), "3;a\n2;b\n");
    EXPECT_THAT(Texts("AnalyseClientInput").join(' ').toStdString(), HasSubstr("2 repeated lines written"));
    EXPECT_THAT(Matching("^\\[<color=red>END - Time :[0-9.e-]+</color>\\]$"), SizeIs(1));
    Shot("input-analysis");
}

TEST_F(DevTools, TheAnalyserShowsProgressOverTheFirstTwentyLines) {
    // Each of the first twenty lines is worth 5%. Ten lines end at 50% and thirty at 100%, since
    // lines beyond the twentieth add no progress.
    for (const auto& [locLineCount, locLastProgress] : {std::pair{10, 50}, {30, 100}}) {
        QStringList locLog;
        for (int locLine = 0; locLine < locLineCount; ++locLine)
            locLog.append(QString::number(locLine % 4));
        test::WriteFile(DataFolder() + "/clientInput.log", locLog.join('\n').toUtf8());
        // Both rounds share the fixture, so the entries of the first would otherwise be counted in
        // the second.
        lines.clear();
        StartTool("input-analysis", "AnalyseClientInput");
        Until([&] { return *Find<AnalyseClientInput>().isFinished; });

        const QStringList locProgress = Matching("^Progression |^Finalising");
        // One entry per 5% and the closing one: 50 / 5 + 1 = 11 for ten lines, 100 / 5 + 1 = 21
        // for thirty.
        ASSERT_EQ(locProgress.size(), locLastProgress / 5 + 1) << locLineCount;
        EXPECT_THAT(locProgress.first().toStdString(), StartsWith("Progression 5% - Time elapsed "));
        // The last entry is "Finalising", so the final percentage is the one before it.
        EXPECT_THAT(locProgress.at(locProgress.size() - 2).toStdString(),
                    StartsWith(QString("Progression %1% ").arg(locLastProgress).toStdString()));
        EXPECT_EQ(locProgress.last(), "Finalising");
    }
}

TEST_F(DevTools, TheAnalyserNamesAMissingLog) {
    StartTool("input-analysis", "AnalyseClientInput");
    // A missing log still has to bring the tool to its finished state, or this wait would not end
    // well.
    Until([&] { return *Find<AnalyseClientInput>().isFinished; });
    const QString locExpected = "Cannot read " + DataFolder() + "/clientInput.log: there is no such file";
    EXPECT_THAT(TakeLog(), Contains(locExpected));
    EXPECT_THAT(Texts("AnalyseClientInput"), Contains(locExpected));
    EXPECT_FALSE(QFile::exists(DataFolder() + "/clientInput.log.analysed.csv"));
    Shot("input-analysis-missing");
}

class CardExport : public DevTools {
protected:
    // The viewer is open before each test body runs, so a test can go straight to files and
    // clicks.
    CardExport() {
        StartTool("card-export", "CardViewer");
        viewer = &Find<CardViewer>();
        // Small pictures keep the test quick; their size is still the one asked for.
        viewer->textureWidth = 200;
        viewer->textureHeight = 160;
    }

    // Cleaning the path resolves the ".." and drops a trailing slash, so the result can be
    // compared with the paths in the tool's messages, and Exported("") can serve as the name of a
    // file.
    QString Exported(const QString& parFile) const {
        return QDir::cleanPath(DataFolder() + "/../CardExport/" + parFile);
    }
    // An empty filter leaves the input field untouched. Languages are chosen by clicking their
    // names, so these must be visible in the viewer.
    void Export(const QString& parFilter, const QStringList& parLanguages) {
        if (!parFilter.isEmpty()) {
            Do("click CardViewer.cardListInputField");
            Do("type " + parFilter);
        }
        for (const QString& locLanguage : parLanguages)
            Do("click text:" + locLanguage);
        Do("click CardViewer.exportButton");
    }
    /// Every plain card of the collection that the export covers.
    static QList<Card*> ExportedCards() {
        QList<Card*> locCards;
        // Items without a card are skipped first, as the later conditions read the card. Golden
        // cards and ids above the export limit are left out, which gives the row count that the
        // table is checked against.
        for (const Kestrom::Item& locItem : DataManager::Get().GetCollection()->GetItems())
            if (locItem.card && !locItem.card->IsGold() && locItem.card->id <= CardViewer::LAST_EXPORTED_ID)
                locCards.append(locItem.card);
        return locCards;
    }

    CardViewer* viewer = nullptr;
};

TEST_F(CardExport, WritesPicturesOfTheChosenCardsAndATableOfEveryCardInEachLanguage) {
    const QString locSource = DataFolder() + '/' + CardViewer::MINICARD_SOURCE_DIRECTORY_PATH;
    // Only card 2 gets a small picture, so the export must copy that one and log that card 25 has
    // none.
    test::WriteFile(locSource + "/002_minicard.png", "small picture of card 2");
    Shot("card-export");
    Export("2, 25", {"English", "French"});
    // The export ends by quitting the engine, which marks the moment when all files can be
    // checked.
    Until([] { return engine::Engine::Get().IsQuitting(); }, 300);

    const QList<Card*> locCards = ExportedCards();
    // Guards the row count below against a nearly empty collection, with which it would prove
    // little.
    ASSERT_GT(locCards.size(), 50);
    for (const QString locLanguage : {"English", "French"}) {
        QStringList locPictures = QDir(Exported(locLanguage)).entryList({"*.png"});
        // The filter limits the pictures, and ids are padded to three digits: 2 becomes 002.
        EXPECT_THAT(locPictures, ElementsAre("002.png", "025.png")) << locLanguage.toStdString();
        const QImage locPicture(Exported(locLanguage + "/025.png"));
        EXPECT_EQ(locPicture.size(), QSize(200, 160));
        // A drawn card, not an empty square: its middle is opaque.
        EXPECT_EQ(qAlpha(locPicture.pixel(100, 80)), 255);

        const QStringList locTable = Read(Exported(locLanguage + "/cards.csv")).split("\r\n", Qt::SkipEmptyParts);
        // The filter does not limit the table: each card has two rows, such as 2.name and 2.text.
        // The empty piece after the last line end is dropped by the split.
        EXPECT_EQ(locTable.size(), 2 * locCards.size());
        // A line break within a card's text is written as a backslash and an "n", so the text
        // stays on one row.
        EXPECT_THAT(locTable.filter(QRegularExpression("^2\\.text;.+\\\\n.+")), SizeIs(1));
        // No row may belong to an id from 9980 to 9999 or to one of five digits or more.
        EXPECT_THAT(locTable.filter(QRegularExpression("^(99[89][0-9]|[0-9]{5,})\\.")), IsEmpty());
    }
    EXPECT_THAT(Read(Exported("English/cards.csv")).toStdString(), HasSubstr("1.name;Hayfield Recruit\r\n"));
    // The same name must be absent from the French table, which shows that the texts are really
    // translated.
    EXPECT_THAT(Read(Exported("French/cards.csv")).toStdString(), Not(HasSubstr("1.name;Hayfield Recruit\r\n")));

    EXPECT_THAT(QDir(Exported("MiniCards")).entryList(QDir::Files), ElementsAre("002_minicard.png"));
    EXPECT_EQ(Read(Exported("MiniCards/002_minicard.png")), "small picture of card 2");
    const QStringList locLog = TakeLog();
    EXPECT_THAT(locLog, Contains("Minicard " + locSource + "/025_minicard.png not found"));
    EXPECT_THAT(locLog.filter(QRegularExpression("^Time = [0-9.e-]+$")), SizeIs(1));
}

TEST_F(CardExport, AFilterThatIsNoListOfIdsExportsNothing) {
    // The first id is valid, yet one bad entry must stop the whole export rather than just its own
    // card.
    Export("12,x7", {"English"});
    Frames(5);
    const QString locProblem = "The card id \"x7\" is not a whole number: nothing is exported";
    EXPECT_THAT(TakeLog(), ElementsAre(locProblem));
    EXPECT_THAT(Texts("CardViewer"), Contains(locProblem));
    EXPECT_FALSE(QFile::exists(Exported("English")));
    EXPECT_FALSE(engine::Engine::Get().IsQuitting());
    Shot("card-export-bad-filter");
}

TEST_F(CardExport, AFolderThatCannotBeMadeIsNamed) {
    // A plain file takes the place of the export folder, so no language folder can be made inside
    // it.
    test::WriteFile(Exported(""), "a file where the folder should be");
    Export("", {"French"});
    Frames(5);
    const QString locProblem = "Cannot make the folder " + Exported("French") + ": " + Exported("") + " is a file";
    EXPECT_THAT(TakeLog(), ElementsAre(locProblem));
    EXPECT_THAT(Texts("CardViewer"), Contains(locProblem));
    // After the failure the tool stays open instead of quitting as it does after a finished
    // export.
    EXPECT_TRUE(IsShown("CardViewer.exportButton"));
}

TEST_F(DevTools, ThePointerTestWritesDownEntriesAndPresses) {
    StartTool("pointer-test", "CollisionTest");
    Do("hover Left tile");
    Do("click Middle tile");
    // The click first moves the pointer onto the tile, so an entry comes before its press. Each
    // record starts with a line break, hence the one at the front.
    EXPECT_THAT(Texts("pointerEvents"),
                ElementsAre("\nLeft tile OnMouseEnter\nMiddle tile OnMouseEnter\nMiddle tile OnMouseDown"));
    Shot("pointer-test");
}

TEST_F(DevTools, TheScreenshotKeySavesALargePictureIntoAnExistingFolder) {
    StartTool("pointer-test", "CollisionTest");
    // The folder does not exist yet, so the first press must fail with a message that names the
    // path.
    Do("key k");
    Frames(3);
    EXPECT_THAT(TakeLog().join('\n').toStdString(),
                HasSubstr(("Cannot write the picture " + DataFolder() + "/screenshots/").toStdString()));

    // The tool does not create the folder itself; the second press succeeds only because the test
    // makes it.
    ASSERT_TRUE(QDir().mkpath(DataFolder() + "/screenshots"));
    Do("key k");
    Until([&] { return !Matching("^Took screenshot to: ").isEmpty(); });
    // Takes everything after the first ": ", which is the path.
    const QString locPath = Matching("^Took screenshot to: ").first().section(": ", 1);
    EXPECT_THAT(
        locPath.toStdString(),
        MatchesRegex(".*/screenshots/screen_3840x2160_[0-9]{4}-[0-9]{2}-[0-9]{2}_[0-9]{2}-[0-9]{2}-[0-9]{2}\\.png"));
    // The saved picture must really have the size that its file name states.
    EXPECT_EQ(QImage(locPath).size(), QSize(3840, 2160));
}

TEST_F(DevTools, InDebugModeTheScreenshotKeyWorksOverTheGame) {
    // Must be set before the game starts, as this test opens the game itself and not one of the
    // tools.
    configuration.Set("isInDebugMode", "true");
    ASSERT_TRUE(QDir().mkpath(DataFolder() + "/screenshots"));
    StartGame();
    Do("key k");
    Until([&] { return !Matching("^Took screenshot to: ").isEmpty(); });
    EXPECT_EQ(QDir(DataFolder() + "/screenshots").entryList(QDir::Files).size(), 1);
}

} // namespace
