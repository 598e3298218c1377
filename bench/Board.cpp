// A full board with effects playing: the game's own work in a frame, and whole frames drawn at 1280x720.
#include "BenchMain.h"
#include "data/store/DataManager.h"
#include "engine/scene/Stage.h"
#include "engine/time/Random.h"
#include "link/actions/MessageTable.h"
#include "match/IngameSceneLayout.h"
#include "match/QuorinGame.h"
#include "match/entities/GameCard.h"
#include "match/entities/Player.h"
#include "match/entities/TokenComponent.h"
#include "match/zones/Zone.h"
#include "match_view/board/TokenLayout.h"
#include "match_view/fx/FxManager.h"
#include "match_view/hud/IngameLayout.h"

#include <QDir>
#include <QElapsedTimer>
#include <QQuickWindow>

#include <ctime>

using namespace engine;
using namespace Kestrom;

namespace {

// Both ids must agree with the `*createPlayer` and `~iam` lines in FillBoard, because Put looks
// the players up by them.
constexpr int ME = 2;
constexpr int RIVAL = 3;
// Serves both as the fixed iteration count and as the base of the percentile indices in
// PlayFrames, so the two must stay equal.
constexpr int FRAMES = 900;
constexpr int FRAMES_BETWEEN_EFFECTS = 8;

// Filled once by FillBoard. While it is empty, PlayFrames takes the board as not built yet, and
// PlayEffect needs at least one entry, since it divides by the size.
QList<GameCard*> creatures;

// Splits the line at each `|`, starts the message made from it as a routine and runs one frame, so
// successive messages are started a frame apart.
void Run(const QString& parLine) {
    ApplicationManager::applicationManager->StartRoutine(MessageTable::Get().Make(parLine.split('|'))->Run());
    bench::driver->RunFrame();
}

// Creates a card through a message and moves it into the owner's zone. Card ids count up from 201,
// clear of the cells' ids 100 to 141. Without a cell, as for the hands, the token is left alone.
GameCard* Put(int parRecordId, const char* parType, int parOwnerId, ZoneType parZone, Location* parCell = nullptr) {
    static int locId = 200;
    Run(QString("*createGameCard|%1|%2|%3|%4").arg(++locId).arg(parRecordId).arg(parOwnerId).arg(parType));
    auto& locCard = RequireGame().RequireEntity<GameCard>(locId);
    RequireGame().RequireEntity<Player>(parOwnerId).GetZone(parZone)->AddCard(&locCard);
    if (parCell) {
        // The location comes first, so that the transform is reset with the new cell already set.
        locCard.Token()->location = parCell;
        locCard.Token()->ResetTransform();
        locCard.SymbolicEntity()->SetActive(true);
    }
    return &locCard;
}

/// A land on every cell, a creature on two in three, and two full hands.
void FillBoard() {
    bench::driver->Wait(3);
    QuorinSceneManager& locScenes = QuorinSceneManager::Get();
    for (const auto locScene : {QuorinSceneManager::SceneType::WELCOME, QuorinSceneManager::SceneType::INTRO})
        locScenes.RegisterSceneForUnload(locScene);
    locScenes.SelectSceneWithTransition(QuorinSceneManager::SceneType::INGAME);
    // The messages below need the game object, which is there only some time after the scene has
    // been selected.
    bench::driver->WaitFor([] { return IngameSceneLayout::GetQuorinGame(); }, 60);
    bench::driver->Wait(2);
    IngameSceneLayout::Get().SelectIngameGui();
    // Order matters: the accounts and the game come before the players, and `~iam|2` names a
    // player that the line for id 2 has created.
    for (const char* locLine :
         {"$sset|id:1|t:ACCOUNT|dr:you|userName:Maren", "$sset|id:2|t:ACCOUNT|dr:opponent|userName:Tobin",
          "*createGame|1|PVP|CONSTRUCTED|1|0", "*createPlayer|2|1|0", "*createPlayer|3|2|0", "~iam|2", "~mulliganEnd",
          "~pickShore|lagoon"})
        Run(locLine);
    RequireGame().GetCamera()->SetActive(true);

    // Creature records among ids 1 to 99. The loop below reads up to index 41, so at least 42 of
    // them must be creatures.
    QList<int> locRecords;
    for (int locId = 1; locId < 100; ++locId)
        if (DataManager::Get().GetData<Card>(locId)->type == CardType::CREATURE)
            locRecords.append(locId);
    for (int locIndex = 0; locIndex < 42; ++locIndex) {
        // Seven rows of six cells, the first three columns the rival's. Index 10, for example, is
        // row 1, column 4, so it is ours and its location id is 110.
        const int locOwner = locIndex % 6 < 3 ? RIVAL : ME;
        Run(QString("*createLocation|%1|%2|%3").arg(100 + locIndex).arg(locIndex / 6).arg(locIndex % 6));
        Location* locCell = &RequireGame().RequireEntity<Location>(100 + locIndex);
        Put(901 + locIndex % 5, "LAND", locOwner, ZoneType::lands, locCell);
        // Indices 0, 3, 6 and so on stay without a creature, which leaves 28 creatures on 42
        // cells.
        if (locIndex % 3 != 0)
            creatures.append(Put(locRecords[locIndex], "CREATURE", locOwner, ZoneType::creatures, locCell));
        // The first three rows also deal the hands, nine cards to each player. The rival's are
        // created with record 0 instead of a creature's record.
        if (locIndex < 18)
            Put(locOwner == ME ? locRecords[locIndex] : 0, "CREATURE", locOwner, ZoneType::hand);
    }
    RequireGame().animate = true;
    // The display is on screen, with the turn timer running.
    RequireGame().gameType = QuorinGame::GameType::PVP;
    RequireGame().currentPlayerTurnGameId = ME;
    IngameLayout& locHud = *IngameSceneLayout::Get().GetIngameGui();
    locHud.ShowUi();
    locHud.StartTimer(90, {}, true);
    // With 28 creatures this marks indices 0, 5, 10, 15, 20 and 25.
    for (int locIndex = 0; locIndex < creatures.size(); locIndex += 5)
        GetComponent<TokenLayout>(creatures[locIndex]->SymbolicEntity())->SetAbilityValue(AbilityType::FLYING, true);
    bench::driver->Wait(2);
}

// Steps through the creatures three at a time; as 3 and 28 share no factor, all 28 get a turn
// before one repeats. Number 9, for example, takes creature 27, wraps round to creature 0 as the
// other and plays the life effect.
void PlayEffect(int parNumber) {
    FxManager& locFx = *RequireGame().fxManager;
    GameCard* locCard = creatures[parNumber * 3 % creatures.size()];
    auto* locLook = GetComponent<TokenLayout>(locCard->SymbolicEntity());
    auto* locOther = GetComponent<TokenLayout>(creatures[(parNumber * 3 + 1) % creatures.size()]->SymbolicEntity());
    switch (parNumber % 4) {
    case 0:
        locFx.Param("attackerToken", locLook).Param("victimToken", locOther).PlayFx(locFx.normalAttackFxTemplate);
        break;
    case 1:
        locLook->StartLifeModifierFx(-4);
        break;
    case 2:
        locFx.Param("location", locCard->Token()->location.data()).PlayFx(locFx.tokenFallFxTemplate, locLook->Body());
        break;
    default:
        locLook->StartPowerModifierFx(2);
    }
}

// Processor time of the calling thread, in milliseconds: 2 s and 500,000 ns give 2000.5. Only
// differences between two readings on the same thread mean anything.
double ThreadMilliseconds() {
    timespec locTime{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &locTime);
    return double(locTime.tv_sec) * 1e3 + double(locTime.tv_nsec) * 1e-6;
}

/// The steps of a drawn frame, each in the time that this thread spent on it: the game's own work with Qt's
/// layouts, handing the items to the scene graph, the scene graph's drawing calls, and showing the picture.
enum Step { OWN, SYNC, RENDER, SHOW, STEPS };

struct Frame {
    // Wall-clock time, waiting included.
    double milliseconds;
    /// What this thread spent, without the time it waited for the processor on a busy machine.
    double threadMilliseconds;
    // Indexed by Step. The entries start at zero and are added to, so a step whose signal never
    // comes stays at zero.
    std::array<double, STEPS> steps{};
};

/// Splits drawn frames at the window's signals, which the basic render loop sends on this thread.
class StepClock {
public:
    StepClock() {
        // Each signal closes the step named beside it. The connection is direct so that End runs
        // inside the signal, on the thread that sends it; a queued call would read the clock too
        // late.
        const auto locAt = [this](auto parSignal, Step parEnded) {
            connections.push_back(QObject::connect(
                &Stage::Get(), parSignal, &Stage::Get(), [this, parEnded] { End(parEnded); }, Qt::DirectConnection));
        };
        locAt(&QQuickWindow::beforeSynchronizing, OWN);
        locAt(&QQuickWindow::afterSynchronizing, SYNC);
        locAt(&QQuickWindow::afterRendering, RENDER);
        locAt(&QQuickWindow::frameSwapped, SHOW);
    }
    // The connected lambdas hold `this`, so they must be gone before the clock is.
    ~StepClock() {
        for (const QMetaObject::Connection& locConnection : connections)
            QObject::disconnect(locConnection);
    }

    // Keeps the address of the caller's frame, so Stop must be called before that frame goes out
    // of use.
    void Start(Frame& parFrame) {
        frame = &parFrame;
        last = ThreadMilliseconds();
    }
    void Stop() { frame = nullptr; }

private:
    void End(Step parStep) {
        // Frames that run outside Start and Stop, such as those of FillBoard, send the same
        // signals and must not be counted.
        if (!frame)
            return;
        const double locNow = ThreadMilliseconds();
        // The exchange returns the previous reading and stores the new one, so steps join without
        // gaps. Started at 10 ms, with signals at 14 and 15, OWN gets 4 and SYNC gets 1.
        frame->steps[parStep] += locNow - std::exchange(last, locNow);
    }

    std::vector<QMetaObject::Connection> connections;
    Frame* frame = nullptr;
    double last = 0;
};

/// One measured frame, by itself so that a profiler can count just these: `--toggle-collect=*MeasureFrame*`.
[[gnu::noinline]] Frame MeasureFrame(int parNumber, StepClock& parClock) {
    Frame locFrame{};
    QElapsedTimer locWatch;
    locWatch.start();
    const double locThreadStart = ThreadMilliseconds();
    parClock.Start(locFrame);
    // Starting an effect is inside the measured time and falls into the OWN step. Frame 16, for
    // example, starts effect 2.
    if (parNumber % FRAMES_BETWEEN_EFFECTS == 0)
        PlayEffect(parNumber / FRAMES_BETWEEN_EFFECTS);
    bench::driver->RunFrame();
    parClock.Stop();
    locFrame.milliseconds = double(locWatch.nsecsElapsed()) * 1e-6;
    locFrame.threadMilliseconds = ThreadMilliseconds() - locThreadStart;
    return locFrame;
}

// Takes a copy because nth_element reorders it. The list must not be empty; for an even count this
// is the upper of the two middle values, index 450 of 900.
double Median(std::vector<double> parValues) {
    std::ranges::nth_element(parValues, parValues.begin() + qsizetype(parValues.size() / 2));
    return parValues[parValues.size() / 2];
}

void PlayFrames(benchmark::State& parState, bool parDraws, double parTargetMs) {
    if (parDraws && QGuiApplication::platformName() == "offscreen")
        return parState.SkipWithError("Needs a display");
    // The same chances every run, so that the pictures of two builds can be compared.
    random::Seed(1);
    // Built outside the timed loop and kept, so a later benchmark in the same run goes on with the
    // board as the earlier one left it.
    if (creatures.isEmpty())
        FillBoard();
    Engine::Get().SetDrawing(parDraws);
    std::vector<Frame> locFrames;
    StepClock locClock;
    // The number of frames stored so far is the number of the next one, which decides when effects
    // start.
    for (auto _ : parState)
        locFrames.push_back(MeasureFrame(int(locFrames.size()), locClock));
    // With QUORIN_SHOTS set, the board with its last effects, to compare the look of one build with another's.
    if (const QString locShots = qEnvironmentVariable("QUORIN_SHOTS"); parDraws && !locShots.isEmpty())
        bench::driver->Execute("shot " + QDir(locShots).filePath("bench-board.png"));
    std::vector<double> locWall;
    std::vector<double> locThread;
    for (const Frame& locFrame : locFrames) {
        locWall.push_back(locFrame.milliseconds);
        locThread.push_back(locFrame.threadMilliseconds);
    }
    // The two lists are sorted separately, so the same index may stand for different frames in
    // each.
    std::ranges::sort(locWall);
    std::ranges::sort(locThread);
    // Drawn frames are judged by their median, index 450, and the game's own work by its 99th
    // percentile, index 891, which only eight frames exceed.
    const double locMeasured = locWall[parDraws ? FRAMES / 2 : FRAMES * 99 / 100];
    parState.counters["median_ms"] = locWall[FRAMES / 2];
    parState.counters["p99_ms"] = locWall[FRAMES * 99 / 100];
    parState.counters["thread_median_ms"] = locThread[FRAMES / 2];
    parState.counters["thread_p99_ms"] = locThread[FRAMES * 99 / 100];
    if (parDraws) {
        // In the order of Step, which indexes it.
        static constexpr std::array<const char*, STEPS> NAMES{"thread_own_ms", "thread_sync_ms", "thread_render_ms",
                                                              "thread_show_ms"};
        for (int locStep = 0; locStep < STEPS; ++locStep) {
            std::vector<double> locTimes;
            for (const Frame& locFrame : locFrames)
                locTimes.push_back(locFrame.steps[size_t(locStep)]);
            // Each step has its own median, so the four need not add up to `thread_median_ms`.
            parState.counters[NAMES[size_t(locStep)]] = Median(locTimes);
        }
    }
    // A missed target only shows in the label; it does not make the benchmark fail.
    parState.SetLabel(QString("target: %1 at most %2 ms%3")
                          .arg(parDraws ? "median" : "p99")
                          .arg(parTargetMs)
                          .arg(locMeasured <= parTargetMs ? "" : "  MISSED")
                          .toStdString());
}
BENCHMARK_CAPTURE(PlayFrames, own_work, false, 2.0)->Iterations(FRAMES)->Unit(benchmark::kMillisecond);
// A thirtieth of a second, about 33.3 ms a frame.
BENCHMARK_CAPTURE(PlayFrames, drawn, true, 1000.0 / 30)->Iterations(FRAMES)->Unit(benchmark::kMillisecond);

} // namespace

// Without a display the client runs offscreen: `drawn` then reports an error, while `own_work`
// still runs.
int main(int argc, char** argv) {
    return bench::RunWithClient(argc, argv, {}, qEnvironmentVariableIsSet("DISPLAY"));
}
