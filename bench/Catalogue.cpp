// Loads a table of 1,000 cards with their texts, as the start-up does. The target is under 50 ms.
#include "BenchMain.h"
#include "data/cards/CardManager.h"
#include "data/localisation/LocalisationManager.h"
#include "data/store/DataManager.h"

#include <QDir>

using namespace Kestrom;

namespace {

constexpr int CARD_COUNT = 1000;

// Creates the folders first, since QFile does not. A failure ends the program, so nothing is
// measured on missing content.
void Write(const QString& parPath, const QString& parText) {
    QDir().mkpath(QFileInfo(parPath).path());
    QFile locFile(parPath);
    if (!locFile.open(QIODevice::WriteOnly) || locFile.write(parText.toUtf8()) < 0)
        qFatal("Cannot write %s", qPrintable(parPath));
}

void WriteContent(const QString& parFolder) {
    QString locTable, locTexts;
    for (int locId = 1; locId <= CARD_COUNT; ++locId) {
        locTable += QString("%1;green;Card %1;creature;;5;1;2;;;4;6;;;3;%1;rare\n").arg(locId);
        // The doubled backslash writes a literal `\n` inside the card's text, which keeps each
        // text on one line of the file; the single ones end the lines.
        locTexts += QString("%1.cardName;Elder Stag %1\n"
                            "%1.cardText;{taunt}, {charge|2}\\n{arrival} Give a friendly creature {bonus|1|1}.\n")
                        .arg(locId);
    }
    Write(parFolder + "/sorbel_shortened.txt", locTable);
    Write(parFolder + "/Languages/English/cards.txt", locTexts);
}

void LoadThousandCardsWithTexts(benchmark::State& parState) {
    DataManager* const locRootStore = ApplicationManager::dataManager;
    for (auto _ : parState) {
        // A new store and catalogue each time, so no pass finds cards from the one before. Making
        // and destroying them is timed too.
        DataManager locStore;
        CardManager locCatalogue;
        ApplicationManager::dataManager = &locStore;
        ApplicationManager::localisationManager->Initialise("PC");
        locCatalogue.InitialiseCards();
        // Looking up the highest id shows that the table was read to its end.
        if (!locCatalogue.GetCollectionCardByReferenceName(QString("Elder Stag %1").arg(CARD_COUNT)))
            parState.SkipWithError("The last card was not loaded");
    }
    // The pointer still leads to the last pass's store, which is destroyed by now, while the
    // client lives on.
    ApplicationManager::dataManager = locRootStore;
    parState.SetLabel("target: under 50 ms");
}
BENCHMARK(LoadThousandCardsWithTexts)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return bench::RunWithClient(argc, argv, [](Configuration& parConfiguration, const QString& parFolder) {
        // Runs before the client is set up, so the content is in place when it starts.
        WriteContent(parFolder);
        parConfiguration.Set("resources", parFolder);
    });
}
