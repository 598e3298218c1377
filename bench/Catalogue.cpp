// Loads a table of 1,000 cards with their texts, as the start-up does. The target is under 50 ms.
#include "data/cards/CardManager.h"
#include "data/localisation/LocalisationManager.h"
#include "data/store/DataManager.h"
#include "drive/Driver.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace Kestrom;

namespace {

constexpr int CARD_COUNT = 1000;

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
        DataManager locStore;
        CardManager locCatalogue;
        ApplicationManager::dataManager = &locStore;
        ApplicationManager::localisationManager->Initialise("PC");
        locCatalogue.InitialiseCards();
        if (!locCatalogue.GetCollectionCardByReferenceName(QString("Elder Stag %1").arg(CARD_COUNT)))
            parState.SkipWithError("The last card was not loaded");
    }
    ApplicationManager::dataManager = locRootStore;
    parState.SetLabel("target: under 50 ms");
}
BENCHMARK(LoadThousandCardsWithTexts)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    const QTemporaryDir locHome;
    for (const char* locVariable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME"})
        qputenv(locVariable, locHome.path().toUtf8());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    benchmark::Initialize(&argc, argv);
    engine::Application locApplication(argc, argv);
    engine::Log::SetInfoPrinted(false);

    WriteContent(locHome.filePath("content"));
    Configuration locConfiguration;
    locConfiguration.Set("resources", locHome.filePath("content"));
    locConfiguration.Set("credentialStore", "file");
    engine::EngineSetup locSetup = Client::NativeSetup(locConfiguration);
    locSetup.audio = engine::Audio::Output::NONE;
    drive::Driver locDriver(locConfiguration, locSetup, {});
    locDriver.Start();
    if (!locDriver.WaitFor([] { return ApplicationManager::dataManager != nullptr; }, 120))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
}
