// Data lines from received bytes to changed records. The target is at least 200,000 lines a second.
#include "BenchMain.h"
#include "data/records/Account.h"
#include "data/store/DataManager.h"
#include "link/actions/ServerActionManager.h"
#include "link/net/WorldNetworkManager.h"

using namespace Kestrom;

namespace {

// Doubles as the coins value that the last line sets, which is what the benchmark checks for.
constexpr int ROUNDS = 1000;
// Slices are cut by byte count, wherever a line happens to be, so a line can begin in one read and
// end in the next.
constexpr int READ_SIZE = 16 * 1024;

/// A whole record, changes of one field, and a card that comes and goes.
QByteArray MakeLines() {
    const QString locRound = "%1|$sset|id:%2|t:DECK|dr:decks|name:Tide and Thorn|isHidden:False|isPersisted:True\n"
                             "%1|$set|id:7|connectionStatus:ONLINE|t:ACCOUNT\n"
                             "%1|$add|id:60|t:CARD|dr:collection|q:2\n"
                             "%1|$remove|id:60|t:CARD|dr:collection|q:2\n"
                             "%1|$set|id:7|coins:%1|t:ACCOUNT\n";
    QString locLines = "1|$sset|id:7|t:ACCOUNT|dr:you|userName:Maren|level:12\n";
    // Counts from 1 so that the last round sets coins to ROUNDS. Round 20 gives deck id 20 % 20 +
    // 1 = 1, so the rounds keep reusing deck ids 1 to 20.
    for (int locIndex = 1; locIndex <= ROUNDS; ++locIndex)
        locLines += locRound.arg(locIndex).arg(locIndex % 20 + 1);
    return locLines.toUtf8();
}

void ParseAndApplyDataLines(benchmark::State& parState) {
    const QByteArray locLines = MakeLines();
    for (auto _ : parState) {
        for (qsizetype locStart = 0; locStart < locLines.size(); locStart += READ_SIZE)
            ApplicationManager::worldNetworkManager->TreatInput(locLines.mid(locStart, READ_SIZE));
        // Lines count as applied only once the queued actions have run, so these frames are part
        // of the measured time.
        while (!ApplicationManager::serverActionManager->serverActions.empty())
            bench::driver->RunFrame();

        Account* locAccount = DataManager::Get().GetYouAccount();
        // Zeroing the coins keeps a later iteration from passing on the value this one left.
        if (!locAccount || std::exchange(locAccount->coins, 0) != ROUNDS)
            parState.SkipWithError("The last line was not applied");
    }
    // One opening line and five a round make 5,001 items per iteration.
    parState.SetItemsProcessed(parState.iterations() * locLines.count('\n'));
    parState.SetLabel("target: at least 200k lines/s");
}
BENCHMARK(ParseAndApplyDataLines)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return bench::RunWithClient(argc, argv);
}
