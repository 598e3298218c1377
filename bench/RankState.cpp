// The change of rank at the end of a ranked match, each of the bench's seven series played on a fresh display: the
// game's own work in a frame while it plays (target: p99 at most 2 ms, the board's own budget, since it plays over
// the board), and with a display the drawn frames of the longest series (target: median at most 1/30 s). `seconds`
// is the game time that the series took: the pace that the after-match sequence waits for.
#include "BenchMain.h"
#include "engine/Engine.h"
#include "engine/resources/Templates.h"
#include "engine/scene/Stage.h"
#include "engine/time/FrameLoop.h"
#include "link/actions/MessageTable.h"
#include "modes/ranked/RankStateController.h"
#include "modes/ranked/RankStateLab.h"

#include <QDir>
#include <QElapsedTimer>

using namespace Kestrom;

namespace {

void Run(const QString& parLine) {
    ApplicationManager::applicationManager->StartRoutine(MessageTable::Get().Make(parLine.split('|'))->Run());
    bench::driver->RunFrame();
}

/// The leagues that the series expect, their stars, and an account in the top league's fourth place.
void PrepareLadder() {
    static bool isPrepared = false;
    if (std::exchange(isPrepared, true))
        return;
    Run("$sset|id:1|t:ACCOUNT|dr:you|userName:Maren|constructedGodRank:4|previousConstructedGodRank:4");
    for (const auto& [locMaxRank, locStars] : {std::pair(0, 0), {5, 5}, {10, 4}, {15, 3}, {20, 2}, {25, 2}})
        Run(QString("$setRankValues|name:L%1|stars:%2|maxRank:%1").arg(locMaxRank).arg(locStars));
}

RankStateLab* MakeLab(RankStateLab::Scenario parScenario) {
    QQmlEngine& locQml = engine::Templates::Get().Qml();
    QQmlComponent locTemplate(&locQml);
    locTemplate.setData("import QtQuick; import Quorin.Modes\n"
                        "RankStateLab { visible: false; z: 1000;"
                        " rankStateTemplate: Component { RankStateDisplay {} } }",
                        QUrl("qrc:/bench-rank.qml"));
    auto* locLab = engine::Instantiate<RankStateLab>(&locTemplate, engine::Stage::Get().Canvas());
    locLab->setSize(engine::Stage::Get().Canvas()->size());
    locLab->scenarioToPlay = parScenario;
    return locLab;
}

double Percentile(std::vector<double> parValues, int parPercent) {
    std::ranges::sort(parValues);
    return parValues[parValues.size() * size_t(parPercent) / 100];
}

void PlaySeries(benchmark::State& parState, RankStateLab::Scenario parScenario, bool parDraws) {
    if (parDraws && QGuiApplication::platformName() == "offscreen")
        return parState.SkipWithError("Needs a display");
    PrepareLadder();
    engine::Engine::Get().SetDrawing(parDraws);
    std::vector<double> locFrames;
    double locSeconds = 0;
    for (auto _ : parState) {
        RankStateLab* locLab = MakeLab(parScenario);
        locLab->SetActive(true);
        const double locStart = engine::FrameLoop::Get().RealTime();
        while (locLab->IsPlaying()) {
            QElapsedTimer locWatch;
            locWatch.start();
            bench::driver->RunFrame();
            locFrames.push_back(double(locWatch.nsecsElapsed()) * 1e-6);
            // With QUORIN_SHOTS set, the league up halfway through its evolution, to look at.
            if (const QString locShots = qEnvironmentVariable("QUORIN_SHOTS");
                parDraws && !locShots.isEmpty() && locFrames.size() == 150)
                bench::driver->Execute("shot " + QDir(locShots).filePath("bench-rankstate.png"));
        }
        locSeconds = engine::FrameLoop::Get().RealTime() - locStart;
        engine::Destroy(locLab);
        bench::driver->RunFrame();
    }
    engine::Engine::Get().SetDrawing(true);
    const double locMedian = Percentile(locFrames, 50);
    const double locP99 = Percentile(locFrames, 99);
    parState.counters["median_ms"] = locMedian;
    parState.counters["p99_ms"] = locP99;
    parState.counters["frames"] = double(locFrames.size());
    parState.counters["seconds"] = locSeconds;
    const double locTarget = parDraws ? 1000.0 / 30 : 2.0;
    const double locMeasured = parDraws ? locMedian : locP99;
    parState.SetLabel(QString("target: %1 at most %2 ms%3")
                          .arg(parDraws ? "median" : "p99")
                          .arg(locTarget)
                          .arg(locMeasured <= locTarget ? "" : "  MISSED")
                          .toStdString());
}

using enum RankStateLab::Scenario;
const std::pair<const char*, RankStateLab::Scenario> SERIES[]{{"rank_down", RANK_DOWN},
                                                              {"rank_up", RANK_UP},
                                                              {"league_up_to_silver", LEAGUE_UP_TO_SILVER},
                                                              {"league_up_to_gold", LEAGUE_UP_TO_GOLD},
                                                              {"league_up_to_platine", LEAGUE_UP_TO_PLATINE},
                                                              {"league_up_to_diamond", LEAGUE_UP_TO_DIAMOND},
                                                              {"league_up_to_god", LEAGUE_UP_TO_GOD}};

void Register() {
    for (const auto& [locName, locScenario] : SERIES)
        benchmark::RegisterBenchmark((std::string("PlaySeries/") + locName).c_str(), PlaySeries, locScenario, false)
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("PlaySeries/drawn_league_up_to_god", PlaySeries, LEAGUE_UP_TO_GOD, true)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
}

} // namespace

int main(int argc, char** argv) {
    Register();
    return bench::RunWithClient(argc, argv, {}, qEnvironmentVariableIsSet("DISPLAY"));
}
