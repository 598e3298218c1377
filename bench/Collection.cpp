// The collection grid over 1,000 owned cards: rebuilding it for a filter, whose target is one frame (16 ms), and
// scrolling through all of it, which lends card faces only to the cells in view.
#include "BenchMain.h"
#include "collection/browser/CardCollectionLayout.h"
#include "data/cards/Card.h"
#include "data/rooms/DeckRooms.h"
#include "data/store/DataManager.h"
#include "engine/resources/Templates.h"
#include "engine/scene/Stage.h"
#include "ui/kit/ScrollView.h"
#include "ui/kit/Toggle.h"

#include <QDir>

using namespace Kestrom;

namespace {

constexpr int CARD_COUNT = 1000;

// Made at the first call of Grid and shared by the benchmarks, so what one leaves set, the next
// one finds.
CardCollectionLayout* grid = nullptr;

void Write(const QString& parPath, const QString& parText) {
    QDir().mkpath(QFileInfo(parPath).path());
    QFile locFile(parPath);
    if (!locFile.open(QIODevice::WriteOnly) || locFile.write(parText.toUtf8()) < 0)
        qFatal("Cannot write %s", qPrintable(parPath));
}

void WriteContent(const QString& parFolder) {
    QString locTable, locTexts;
    for (int locId = 1; locId <= CARD_COUNT; ++locId) {
        // The sixth column runs through 0 to 8: card 12 gets 3.
        locTable += QString("%1;green;Card %1;creature;;%2;1;2;;;4;6;stag;;3;%1;rare\n").arg(locId).arg(locId % 9);
        locTexts += QString("%1.cardName;Elder Stag %1\n%1.cardText;{taunt}, {charge|2}\n").arg(locId);
    }
    Write(parFolder + "/sorbel_shortened.txt", locTable);
    Write(parFolder + "/Languages/English/cards.txt", locTexts);
}

// Builds the grid once, outside the timed loops. The early return matters because the library may
// call a benchmark function several times while it settles on an iteration count, and the cards
// must not be added again.
CardCollectionLayout& Grid() {
    if (grid)
        return *grid;
    DataRoomCollection* locCollection = DataManager::Get().GetCollection();
    for (int locId = 1; locId <= CARD_COUNT; ++locId)
        locCollection->AddData(DataManager::Get().GetData<Card>(locId), 2);
    QQmlEngine& locQml = engine::Templates::Get().Qml();
    // The QML engine is its parent and so deletes it.
    auto* locTemplate = new QQmlComponent(&locQml, &locQml);
    locTemplate->setData("import QtQuick; import Quorin.Collection; CollectionGrid { width: 1300; height: 900 }",
                         QUrl("qrc:/bench.qml"));
    grid = qobject_cast<CardCollectionLayout*>(engine::InstantiateItem(locTemplate, engine::Stage::Get().Canvas()));
    bench::driver->Wait(0.5);
    // The table holds green cards only, so this colour lets the grid show all of them. It is set
    // before Initialise, so that the first filling already uses it.
    grid->selectedCardColor = CardColor::green;
    grid->Initialise(CardCollectionLayout::Mode::COLLECTION);
    bench::driver->Wait(0.5);
    return *grid;
}

void FilterThousandCards(benchmark::State& parState) {
    CardCollectionLayout& locGrid = Grid();
    for (auto _ : parState) {
        locGrid.UpdateFilter();
        // A filter that drops cards would look fast, so the count is checked on every pass.
        if (locGrid.GetCells().size() != CARD_COUNT)
            parState.SkipWithError("The grid lost cards");
    }
    parState.SetLabel("target: under 16 ms");
}
BENCHMARK(FilterThousandCards)->Unit(benchmark::kMillisecond);

void FilterThousandCardsByCost(benchmark::State& parState) {
    CardCollectionLayout& locGrid = Grid();
    Toggle* locThree = locGrid.quorinSearchToggles[3];
    for (auto _ : parState) {
        // Each pass flips the toggle, so the mean time mixes narrowing the grid with filling it
        // again.
        locThree->isOn = !locThree->isOn;
        benchmark::DoNotOptimize(locGrid.GetCells().size());
    }
    // The number of passes may be odd; switching it off leaves the full grid for the scrolling
    // that follows.
    locThree->isOn = false;
    parState.SetLabel("target: under 16 ms");
}
BENCHMARK(FilterThousandCardsByCost)->Unit(benchmark::kMillisecond);

/// One pass from top to bottom, a frame for each step.
void ScrollThroughThousandCards(benchmark::State& parState) {
    CardCollectionLayout& locGrid = Grid();
    ScrollView& locView = *locGrid.cardScrollPanel;
    int locMostLent = 0;
    for (auto _ : parState) {
        // About 200 frames from 1, the top, down to 0, so the reported time is that of a whole
        // pass and not of one frame.
        for (double locPosition = 1; locPosition >= 0; locPosition -= 0.005) {
            locView.SetNormalizedPosition(locPosition);
            bench::driver->RunFrame();
            // Counted after the frame has run, so that the cells have had their chance to take or
            // give back faces for the new position.
            const int locLent = int(std::ranges::count_if(
                locGrid.GetCells(), [](const ProxyLayout* parCell) { return parCell->GetContent() != nullptr; }));
            locMostLent = std::max(locMostLent, locLent);
        }
    }
    parState.counters["cells"] = double(locGrid.GetCells().size());
    parState.counters["facesMade"] = locGrid.GetCardLayoutCount();
    parState.counters["mostLentAtOnce"] = locMostLent;
    parState.SetLabel("faces made: a few screens' worth, not one per card");
}
// Two passes are enough, as each already runs hundreds of frames' worth of steps between them.
BENCHMARK(ScrollThroughThousandCards)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

int main(int argc, char** argv) {
    return bench::RunWithClient(argc, argv, [](Configuration& parConfiguration, const QString& parFolder) {
        // The files must exist before the client starts and loads them from the folder set below.
        WriteContent(parFolder);
        parConfiguration.Set("resources", parFolder);
    });
}
