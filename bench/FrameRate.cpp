// The frames a second of the loop when it runs by itself, at each rate that the game sets. The target is that rate.
#include "BenchMain.h"
#include "engine/time/FrameLoop.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

namespace {

void HoldTheTargetRate(benchmark::State& parState, int parRate) {
    engine::FrameLoop& locLoop = engine::FrameLoop::Get();
    static bool isRunning = false;
    if (!std::exchange(isRunning, true))
        locLoop.Run();
    const int locFormerRate = locLoop.TargetFrameRate();
    locLoop.SetTargetFrameRate(parRate);
    for (auto _ : parState) {
        const qint64 locFirstFrame = locLoop.FrameCount();
        QElapsedTimer locClock;
        locClock.start();
        QEventLoop locWait;
        QTimer::singleShot(3000, &locWait, &QEventLoop::quit);
        locWait.exec();
        parState.counters["frames_per_second"] =
            double(locLoop.FrameCount() - locFirstFrame) / (locClock.nsecsElapsed() * 1e-9);
    }
    locLoop.SetTargetFrameRate(locFormerRate);
    parState.SetLabel("target: " + std::to_string(parRate) + " frames a second");
}
// The loop's default, the game's own rate and its power-saving rate.
BENCHMARK_CAPTURE(HoldTheTargetRate, default, 60)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(HoldTheTargetRate, game, 30)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(HoldTheTargetRate, power_saving, 15)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char** argv) {
    return bench::RunWithClient(argc, argv, {}, true);
}
