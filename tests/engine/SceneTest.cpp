/*
 * Drives the scene engine through whole frames: the life of nodes and their routines, scene
 * loading, spares and items made on demand, the frame loop with its ambient clock, drawing,
 * textures and touch. Most tests call Frames, Wait or Until to step the engine by hand; those that
 * call Run on the loop let real time bring the frames and wait with QTest::qWait. Drawing is
 * switched on only where a test looks at draws, textures or pixels. Handlers are mostly tied to an
 * item of the test, so that they end with it.
 */
#include "engine/input/Input.h"
#include "engine/picture/Pictures.h"
#include "engine/picture/Sprite.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Node.h"
#include "engine/scene/OnDemand.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Spares.h"
#include "engine/scene/Stage.h"
#include "engine/time/FrameLoop.h"
#include "support/ClientTest.h"
#include "ui/kit/Clickable.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QSGImageNode>
#include <QTest>
#include <QThread>
#include <private/qquickitem_p.h>
#include <random>

using namespace engine;
using testing::ElementsAre;

namespace {

// Shared by all probes, which append to it in the order their steps run. TakeSteps empties it, so
// each check sees only what happened since the one before.
QStringList steps;

// Records each step under the object's name, as in "a.enable". The base is a parameter so that
// nodes and behaviours can be watched alike.
template <class Base>
struct Probe : Base {
    void Note(const char* parStep) { steps.append(this->objectName() + parStep); }
    void OnCreate() override { Note(".create"); }
    void OnEnable() override { Note(".enable"); }
    void OnFirstFrame() override { Note(".first"); }
    void OnDisable() override { Note(".disable"); }
    void OnDestroy() override { Note(".destroy"); }
};

struct SceneTest : test::ClientTest {
    SceneTest() {
        Launch();
        // Probes of an earlier test may have noted their destruction after that test's last check.
        steps.clear();
    }

    static QString TakeSteps() { return std::exchange(steps, {}).join(' '); }
    Node* NewNode() { return CreateNode<Node>(Stage::Get().Canvas()); }
};

// Runs without end, one round a frame, until something stops it or parEachStep throws. The
// function is taken by value and lives in the coroutine's frame; the counter is only pointed to
// and must outlive the routine.
Routine Count(int* parCount, std::function<void()> parEachStep) {
    // Heap memory, so that the sanitizers see a frame that is leaked or destroyed too early.
    const QString locHeld(100, 'x');
    for (;;) {
        // Called before the count goes up, so it sees the number of finished rounds, and a round
        // in which it throws is not counted.
        parEachStep();
        *parCount += int(locHeld.size()) / 100;
        co_await NextFrame{};
    }
}

TEST_F(SceneTest, StepsRunParentsFirstAndFollowInheritedActivity) {
    // The group starts hidden, so that nothing made inside it is active and not even the creation
    // steps run yet.
    QQuickItem* locGroup = Create("Item { visible: false }");
    auto* locParent = CreateNode<Probe<Node>>(locGroup, "a");
    CreateNode<Probe<Node>>(locParent, "b");
    AddComponent<Probe<Behaviour>>(locParent)->setObjectName("c");
    // Inactive in itself, not only through its parent. It stays silent to the end of the test: it
    // gets neither a creation nor a destruction step.
    SetActive(CreateNode<Probe<Node>>(locParent, "never"), false);
    EXPECT_EQ(TakeSteps(), "");

    SetActive(locGroup, true);
    // All the creation steps come before the first enable step. The behaviour c precedes the child
    // node b although it was added later: an object's components go before its children.
    EXPECT_EQ(TakeSteps(), "a.create c.create b.create a.enable c.enable b.enable");
    Frames(2);
    EXPECT_EQ(TakeSteps(), "a.first c.first b.first");

    SetActive(locGroup, false);
    // Hiding the group does not touch the parent's own flag, which is what lets it come back by
    // itself when the group is shown.
    EXPECT_TRUE(locParent->IsActiveSelf());
    SetActive(locGroup, true);
    Frames(1);
    // Being enabled again repeats neither the creation nor the first-frame step.
    EXPECT_EQ(TakeSteps(), "a.disable c.disable b.disable a.enable c.enable b.enable");

    // The second call must do no harm: the steps below appear once each, and only after the frame
    // has ended.
    Destroy(locParent);
    Destroy(locParent);
    EXPECT_EQ(TakeSteps(), "");
    Frames(1);
    EXPECT_EQ(TakeSteps(), "a.disable c.disable b.disable a.destroy c.destroy b.destroy");
}

TEST_F(SceneTest, ARoutineMayEndItsOwnObjectFromAnyDepth) {
    const std::vector<std::function<void(Node*)>> locEndings{
        [](Node* parNode) { parNode->SetActive(false); },
        [](Node* parNode) { parNode->StopAllRoutines(); },
        [](Node* parNode) { Destroy(parNode); },
    };
    for (const auto& locEnd : locEndings) {
        // Step 0 ends the object while StartRoutine is still running the first round, before there
        // is a handle; step 2 does it in a later frame.
        for (const int locFatalStep : {0, 2}) {
            Node* locNode = NewNode();
            int locCount = 0;
            const std::function<void()> locEachStep = [&] {
                if (locCount == locFatalStep)
                    locEnd(locNode);
            };
            // The counting runs in a child that the outer routine awaits, so the ending strikes
            // from one level down and both coroutines must go.
            const RoutineHandle locHandle =
                locNode->StartRoutine([&]() -> Routine { co_await Count(&locCount, locEachStep); });
            // A round that ends its object still runs on to its co_await and is counted. The count
            // is thus one above the fatal step, or two with a further round: 1 or 2 for step 0, 3
            // or 4 for step 2.
            Frames(5);
            EXPECT_FALSE(locHandle.IsRunning());
            // Destruction waits for the end of a frame, so it may let one more step through.
            EXPECT_NEAR(locCount, locFatalStep + 1.5, 0.5);
        }
    }
}

TEST_F(SceneTest, AFailureEndsOnlyItsRoutine) {
    Node* locNode = NewNode();
    int locCount = 0;
    const std::function<void()> locFail = [] { throw Failure("broken"); };
    locNode->StartRoutine([&]() -> Routine {
        // The wait puts the failure into a later frame, outside the call to StartRoutine.
        co_await Seconds{0.1};
        co_await Count(&locCount, locFail);
        ADD_FAILURE() << "went on after its child failed";
    });
    locNode->StartRoutine(Count(&locCount, [] {}));
    Frames(20);
    // The first round runs within StartRoutine and each of the 20 frames adds one: 21. The failing
    // child shares the counter but throws before it could add to it.
    EXPECT_EQ(locCount, 21);
    EXPECT_THAT(TakeLog(), ElementsAre("broken"));
}

TEST_F(SceneTest, UnloadingASceneStopsItsRoutines) {
    const auto locLoad = Scenes::Get().Load("initialLoading", Scenes::Mode::ADDITIVE);
    Until([&] { return locLoad->isDone; });
    int locCount = 0;
    // The routine belongs to a node under the scene's root and so must end with the scene that it
    // unloads itself.
    CreateNode<Node>(locLoad->root)->StartRoutine(Count(&locCount, [&] {
        if (locCount == 1)
            Scenes::Get().Unload("initialLoading");
    }));
    Frames(4);
    // The start makes the count 1. The next frame's round sees that 1, unloads the scene and still
    // finishes, which makes it 2; the later frames add nothing.
    EXPECT_EQ(locCount, 2);
    EXPECT_FALSE(locLoad->root);

    // A scene that does not exist must still report that it is done, or whoever waits for it would
    // wait forever.
    const auto locMissing = Scenes::Get().Load("../nowhere", Scenes::Mode::SINGLE);
    Until([&] { return locMissing->isDone; });
    EXPECT_THAT(TakeLog(), ElementsAre("Missing scene ../nowhere"));
}

TEST_F(SceneTest, QmlAnimationsAndPausesFollowTheOneClock) {
    QQuickItem* locItem = Create(R"(Item { SequentialAnimation on x {
        PauseAnimation { duration: 60000 }
        NumberAnimation { from: 0; to: 100; duration: 10000 } } })");
    // The pause takes 60 of the 65 seconds. The 5 that remain are half of the 10-second move from
    // 0 to 100, so x is at 50.
    Wait(65);
    EXPECT_NEAR(locItem->x(), 50, 1);
}

TEST_F(SceneTest, ACopyMadeAgainAndAgainComesFromASpareMadeInAQuietFrame) {
    QQmlComponent* locTemplate = MakeTemplate("Node { Node { objectName: 'inner' } }");
    QQuickItem* locCanvas = Stage::Get().Canvas();
    auto* locFirst = InstantiateFromSpare<Node>(locTemplate, locCanvas);
    EXPECT_TRUE(locFirst->IsActiveAndEnabled());
    // The frame that made the first makes no spare; the next, which makes nothing, does.
    Frames(1);
    EXPECT_FALSE(Spares::Get().SpareOf(locTemplate));
    Frames(1);
    const QPointer<QQuickItem> locSpare = Spares::Get().SpareOf(locTemplate);
    ASSERT_TRUE(locSpare);
    // Waiting, it runs nothing and no search finds it.
    EXPECT_FALSE(GetComponent<Node>(locSpare)->IsActiveAndEnabled());
    EXPECT_EQ(locCanvas->findChildren<Node*>("inner").size(), 1);

    // The spare itself is handed out, now placed on the canvas and active, and its inner node can
    // be found there.
    auto* locSecond = InstantiateFromSpare<Node>(locTemplate, locCanvas);
    EXPECT_EQ(locSecond, locSpare);
    EXPECT_EQ(locSecond->parentItem(), locCanvas);
    EXPECT_TRUE(locSecond->IsActiveAndEnabled());
    EXPECT_EQ(locCanvas->findChildren<Node*>("inner").size(), 2);
    // The spare was used up, so the quiet frames make another.
    Frames(2);
    const QPointer<QQuickItem> locNext = Spares::Get().SpareOf(locTemplate);
    ASSERT_TRUE(locNext);
    EXPECT_NE(locNext, locSpare);

    // A spare goes with its template.
    delete locTemplate;
    EXPECT_FALSE(locNext);
    Frames(2);
    EXPECT_TRUE(TakeLog().isEmpty());
}

TEST_F(SceneTest, TheWindowDrawsOnlyWhenSomethingChanged) {
    Engine::Get().SetDrawing(true);
    QQuickItem* locItem = Create("Rectangle { width: 9; height: 9 }");
    int locDraws = 0;
    // Counts finished renderings of the window, whatever asked for them.
    QObject::connect(&Stage::Get(), &QQuickWindow::afterRendering, locItem, [&] { ++locDraws; });
    // Each round waits in real time as well as stepping a frame, so that draws requested through
    // Qt's event loop get their turn. The counter is emptied with each reading, so every call
    // reports its own five rounds.
    const auto locDrawsAfterAWhile = [&] {
        for (int locRound = 0; locRound < 5; ++locRound) {
            QTest::qWait(10);
            Frames(1);
        }
        return std::exchange(locDraws, 0);
    };
    EXPECT_GT(locDrawsAfterAWhile(), 0);
    EXPECT_EQ(locDrawsAfterAWhile(), 0);
    locItem->setX(5);
    // Five rounds passed, but the one change is worth one draw.
    EXPECT_EQ(locDrawsAfterAWhile(), 1);
}

TEST_F(SceneTest, AChangeIsDrawnInTheFrameThatMadeItAndNoFrameIsDrawnForItAfter) {
    Engine::Get().SetDrawing(true);
    QQuickItem* locItem = Create(R"(Rectangle {
        width: 9; height: 9
        SequentialAnimation on x { PauseAnimation { duration: 100 } NumberAnimation { to: 5; duration: 60 } }
    })");
    // The new rectangle is drawn here, before the recording begins; otherwise the list of draws
    // would start with a frame in which x did not change.
    Frames(1);
    QList<qint64> locDrawnFrames, locChangedFrames;
    QObject::connect(&Stage::Get(), &QQuickWindow::afterRendering, locItem,
                     [&] { locDrawnFrames << FrameLoop::Get().FrameCount(); });
    QObject::connect(locItem, &QQuickItem::xChanged, [&] {
        // Notes a frame once, however often x changes in it. While the list is empty, value() gets
        // the index -1 and returns 0.
        if (locChangedFrames.value(locChangedFrames.size() - 1) != FrameLoop::Get().FrameCount())
            locChangedFrames << FrameLoop::Get().FrameCount();
    });
    for (int locRound = 0; locRound < 15; ++locRound) {
        Frames(1);
        // Qt's own request for a draw comes in between.
        QTest::qWait(10);
    }
    // Two empty lists would be equal too, so the animation must have been seen moving.
    EXPECT_GE(locChangedFrames.size(), 2);
    EXPECT_EQ(locDrawnFrames, locChangedFrames);
}

TEST_F(SceneTest, TheAmbientClockStepsEveryThirdFrameAtThirtyFramesASecondThoughFramesComeEarlyOrLate) {
    FrameLoop& locLoop = FrameLoop::Get();
    locLoop.SetTargetFrameRate(30);
    QList<int> locStepLengths;
    int locFrames = 0;
    // Frames due every 1/30 s come up to 7 ms early or late, as a timer of whole milliseconds on a busy machine has
    // them; some of them near where a step of the clock is due.
    std::mt19937 locChance(7);
    std::uniform_real_distribution<double> locOff(-0.007, 0.007);
    for (double locFrame = 1, locLastTime = 0; locFrame <= 120; ++locFrame) {
        // The offset is added to the ideal time, not to the length of a frame, so it does not
        // build up: every frame stays within 7 ms of its due time.
        const double locTime = locFrame / 30 + locOff(locChance);
        // The loop is given the time since the last frame. With offsets of +5 and -5 ms, frames 1
        // and 2 come at about 38.3 and 61.7 ms, so the second call passes about 23.3 ms.
        locLoop.Advance(locTime - std::exchange(locLastTime, locTime));
        ++locFrames;
        if (locLoop.IsAmbientStep())
            locStepLengths << std::exchange(locFrames, 0);
    }
    // The first length depends on where the clock stood when the test began.
    locStepLengths.removeFirst();
    EXPECT_THAT(locStepLengths, testing::Each(3));
    // Each() accepts an empty list, so the number of steps is checked as well: 120 frames make
    // about 40, less the one removed.
    EXPECT_NEAR(locStepLengths.size(), 120 / 3, 2);
}

TEST_F(SceneTest, ASpriteFollowsItsSizeOnScreenAndOneThatStepsWithTheAmbientClockIsDrawnOnlyInItsSteps) {
    Engine::Get().SetDrawing(true);
    FrameLoop::Get().SetTargetFrameRate(30);
    QQuickItem* locHolder = Create("Item { Sprite { name: 'ui/emblem'; width: 40; height: 40 } }");
    auto* locSprite = locHolder->findChild<Sprite*>();
    ASSERT_TRUE(locSprite);
    const auto locPixels = [&] {
        // Looks into Qt's scene graph: the image node is the first child of the sprite's paint
        // node. The width is in texture pixels, and 0 stands for no picture yet.
        QSGNode* locNode = QQuickItemPrivate::get(locSprite)->paintNode;
        auto* locImage = locNode ? static_cast<QSGImageNode*>(locNode->firstChild()) : nullptr;
        return locImage && locImage->texture() ? locImage->texture()->textureSize().width() : 0;
    };
    Frames(2);
    const int locAtFirst = locPixels();
    // The sprite is 40 units wide, and a texture is measured in device pixels, hence the ratio.
    EXPECT_NEAR(locAtFirst, 40 * Stage::Get().effectiveDevicePixelRatio(), 5);

    // What holds it grows, in one frame and then no more: its picture is drawn anew at its new size.
    locHolder->setScale(3);
    Frames(3);
    EXPECT_NEAR(locPixels(), locAtFirst * 3, locAtFirst * 0.3);

    // It grows and shrinks with each step of the ambient clock: every step draws it at its size then, and the frames
    // between steps draw nothing.
    locHolder->setScale(1);
    // The return to the first size is drawn in these frames, before the counter below is
    // connected.
    Frames(3);
    int locDraws = 0;
    QObject::connect(&Stage::Get(), &QQuickWindow::afterRendering, locSprite, [&] { ++locDraws; });
    int locSteps = 0;
    // Odd steps double the size and even ones restore it, so every step asks for a different
    // picture and none can pass with the one before.
    QObject::connect(&FrameLoop::Get(), &FrameLoop::onAmbientStep, locSprite,
                     [&] { locHolder->setScale(++locSteps % 2 ? 2 : 1); });
    for (int locFrame = 0; locFrame < 30; ++locFrame) {
        Frames(1);
        QTest::qWait(1);
        if (FrameLoop::Get().IsAmbientStep()) {
            EXPECT_NEAR(locPixels(), locAtFirst * locHolder->scale(), locAtFirst * 0.2) << "in step " << locSteps;
        }
    }
    // A step every third frame makes 10 in 30 frames; 9 leaves room for where the clock stands at
    // the start.
    EXPECT_GE(locSteps, 9);
    EXPECT_EQ(locDraws, locSteps);
}

TEST_F(SceneTest, OnAStillScreenFramesComeWithTheAmbientStepsAndInputBringsOneAtOnce) {
    Engine::Get().SetDrawing(true);
    QQuickItem* locItem = Create("Rectangle { width: 9; height: 9 }");
    FrameLoop& locLoop = FrameLoop::Get();
    locLoop.SetTargetFrameRate(30);
    // From here the loop brings its own frames in real time, so the test only waits and counts.
    locLoop.Run();
    const auto locFramesIn = [&](int parMilliseconds) {
        const qint64 locBefore = locLoop.FrameCount();
        QTest::qWait(parMilliseconds);
        return locLoop.FrameCount() - locBefore;
    };
    // Lets the frames that the new rectangle causes go by before the still screen is measured.
    QTest::qWait(200);
    // Ten a second at most, rather than thirty.
    EXPECT_LE(locFramesIn(1000), 12);

    // A press is answered in a frame that comes at once, not at the next step.
    QTest::qWait(40);
    // The limit of 20 ms is shorter than a frame at thirty a second, about 33 ms, so a frame that
    // was merely the next one due will seldom pass for the answer.
    const qint64 locBefore = locLoop.FrameCount();
    QTest::mouseMove(&Stage::Get(), {300, 300});
    EXPECT_TRUE(QTest::qWaitFor([&] { return locLoop.FrameCount() > locBefore; }, 20));

    // While something moves, every frame comes.
    QObject::connect(&locLoop, &FrameLoop::onFrame, locItem, [&] { locItem->setX(int(locItem->x() + 1) % 50); });
    QTest::qWait(100);
    // Thirty are due in the second; the margin is for a busy machine, and 24 is still far above
    // the still screen's rate.
    EXPECT_GE(locFramesIn(1000), 24);
}

TEST_F(SceneTest, WhileHurriedFramesComeAtOnceAndOnlyThoseDueAreDrawn) {
    Engine::Get().SetDrawing(true);
    QQuickItem* locItem = Create("Rectangle { width: 9; height: 9 }");
    FrameLoop& locLoop = FrameLoop::Get();
    // With a second between due frames, any that come sooner can only be early ones.
    locLoop.SetTargetFrameRate(1);
    int locFrames = 0, locEarlyFrames = 0, locDraws = 0;
    QObject::connect(&locLoop, &FrameLoop::onFrame, locItem, [&] {
        ++locFrames;
        locEarlyFrames += locLoop.IsDrawDue() ? 0 : 1;
        // Every frame has something to draw.
        locItem->setX(locFrames % 50);
    });
    QObject::connect(&Stage::Get(), &QQuickWindow::afterRendering, locItem, [&] { ++locDraws; });
    locLoop.Run();
    ASSERT_TRUE(QTest::qWaitFor([&] { return locFrames > 0; }, 500));
    QTest::qWait(20);
    ASSERT_EQ(locFrames, 1) << "At one frame a second, the next is a second away";
    // Leaves out the first frame, which was due and drawn.
    locFrames = locDraws = 0;
    {
        // Frames are hurried for as long as this object lives. Five must come within 900 ms,
        // before the next one is due, so all of them are early and none may be drawn.
        const Hurry locHurry;
        EXPECT_TRUE(QTest::qWaitFor([&] { return locFrames >= 5; }, 900));
    }
    EXPECT_EQ(locEarlyFrames, locFrames);
    EXPECT_EQ(locDraws, 0) << "The changes wait for the frame that is due";
}

TEST_F(SceneTest, TexturesAreSharedWhileShownAndKeptWithinABudgetOnceNot) {
    Engine::Get().SetDrawing(true);
    Frames(1);
    Pictures& locPictures = Pictures::Get();
    // The width is part of the request, so each new width needs a texture of its own. At 512 by
    // 512 pixels of four bytes, one takes 1,048,576 bytes.
    const auto locTexture = [&](int parWidth) {
        return locPictures.Texture(Stage::Get(), "ui/emblem", {parWidth, 512}, Qt::white);
    };
    // A megabyte each.
    const std::shared_ptr<QSGTexture> locShown = locTexture(512);
    ASSERT_TRUE(locShown);
    // Weak references, so that the test does not keep these textures itself: one that has not
    // expired is held by the engine alone.
    std::vector<std::weak_ptr<QSGTexture>> locDropped;
    for (int locWidth = 513; locWidth < 533; ++locWidth)
        locDropped.push_back(locTexture(locWidth));
    EXPECT_EQ(locTexture(512), locShown) << "Still shown, so still shared";
    EXPECT_TRUE(locDropped.front().expired()) << "Twenty megabytes that nothing shows do not all stay";
    EXPECT_FALSE(locDropped.back().expired()) << "The latest stay for a screen that comes back";
}

TEST_F(SceneTest, SpritesThatShowTogetherEachShowTheirOwnPicture) {
    Engine::Get().SetDrawing(true);
    // Pictures that a new screen shows at once are drawn side by side; each must reach its own sprite.
    const QStringList locTints{"#ff4040", "#40ff40", "#4040ff", "#ffffff", "#ffd020"};
    // The tints are joined with a quote, a comma and a quote between them, which completes the
    // quotes around %1 and makes a list of strings for the model.
    Create(QString(R"(Rectangle {
        width: 500; height: 100; color: "black"
        Row { Repeater { model: ["%1"]; Sprite { name: "ui/emblem"; width: 100; height: 100; tint: modelData } } }
    })")
               .arg(locTints.join(R"(", ")")));
    Frames(2);
    const QImage locShown = Stage::Get().grabWindow();
    for (int locIndex = 0; locIndex < locTints.size(); ++locIndex) {
        // Draws the same picture directly, without a sprite or a texture, as the reference for
        // that tint.
        const QImage locDrawn = Pictures::Get().Draw("ui/emblem", {100, 100}, QColor(locTints[locIndex]));
        // The sprites stand in a row, 100 wide, so the middle of sprite 3 is at x = 350.
        const QRgb locExpected = locDrawn.pixel(50, 50), locActual = locShown.pixel(100 * locIndex + 50, 50);
        // On the black background, a picture that is dark or empty at this point would match a
        // sprite that shows nothing.
        ASSERT_GT(qRed(locExpected) + qGreen(locExpected) + qBlue(locExpected), 60)
            << "The picture shows at its centre";
        // Takes red, green and blue out of the packed colour one by one, since a small difference
        // in red would be a huge one in the whole number.
        for (const int locShift : {16, 8, 0})
            EXPECT_NEAR(int(locActual >> locShift & 0xff), int(locExpected >> locShift & 0xff), 12)
                << locTints[locIndex].toStdString() << " shows #" << std::hex << locActual << ", not #" << locExpected;
    }
}

TEST_F(SceneTest, ThePictureThreadsEndOnceTheScreensLeftAreReleased) {
    // An idle thread of the pool keeps blocks that it freed, scattered over the heap, for itself: none may outlive the
    // release that gives the memory of a screen back.
    const auto locPooledThreads = [] {
        int locCount = 0;
        // Linux lists each thread of the process here, with its name in comm. The name has room
        // for 15 characters, just the length of the one sought. A thread that ends between the
        // listing and the opening cannot be read and counts as none.
        for (const QString& locThread : QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            QFile locName("/proc/self/task/" + locThread + "/comm");
            locCount += locName.open(QIODevice::ReadOnly) && locName.readAll().startsWith("Thread (pooled)");
        }
        return locCount;
    };
    // A screen that loads no other: the first screen loads the main one, which holds the release back for as long
    // as it compiles. A screen is left when it is unloaded, or when another replaces them all.
    for (const bool locIsReplaced : {false, true}) {
        SCOPED_TRACE(locIsReplaced ? "replaced" : "unloaded");
        // Needed in each round, because the round before ends with drawing switched off.
        Engine::Get().SetDrawing(true);
        const auto locLoad = Scenes::Get().Load("pointerTest", Scenes::Mode::ADDITIVE);
        Until([&] { return locLoad->isDone; });
        QQuickItem* locPictures = Create(R"(Row {
            Repeater { model: ["#ff4040", "#40ff40", "#4040ff"]; Sprite { name: "ui/emblem"; width: 90; height: 90; tint: modelData } }
        })");
        Frames(2);
        // If no pooled thread had ever started, the zero at the end would prove nothing.
        ASSERT_GT(locPooledThreads(), 0) << "The pictures were drawn side by side";
        // Pictures still shown, or a drawn frame, may ask for threads again; and a thread still at work when the
        // memory is given back stays (it has only just handed its picture over), to end with the next release.
        delete locPictures;
        Engine::Get().SetDrawing(false);
        // No active thread means that none is drawing; idle ones are still in the pool, and it is
        // those that the release must end.
        Until([] { return Pictures::Get().DrawingThreads().activeThreadCount() == 0; });
        if (locIsReplaced) {
            const auto locNext = Scenes::Get().Load("pointerTest", Scenes::Mode::SINGLE);
            Until([&] { return locNext->isDone; });
        } else {
            Scenes::Get().Unload("pointerTest");
        }
        Wait(3);
        // A thread that has been told to end leaves the process a moment later, longer on a busy machine; one left
        // idle would stay for the pool's half a minute.
        for (const QDeadlineTimer locDeadline(2000); locPooledThreads() > 0 && !locDeadline.hasExpired();)
            QThread::msleep(10);
        EXPECT_EQ(locPooledThreads(), 0);
    }
}

// A place between two siblings, whose item is a panel that starts hidden.
constexpr auto PLACED = R"(
    Item {
        Item { objectName: "before"; z: 2 }
        OnDemand {
            objectName: "place"
            Node { objectName: "panel"; visible: false; z: 2; anchors.fill: parent; Item { objectName: "inside" } }
        }
        Item { objectName: "after"; z: 2 }
    })";

TEST_F(SceneTest, APlaceMakesItsItemWhenFirstAskedForWhereItWasDeclared) {
    QQuickItem* locRoot = Create(PLACED);
    // The declared root has no size of its own, and the panel's anchors can only be checked
    // against one.
    locRoot->setSize({300, 200});
    const OnDemandLink locLink{locRoot->findChild<OnDemand*>("place")};
    EXPECT_EQ(locRoot->findChild<QQuickItem*>("inside"), nullptr);
    // Made tells what exists and makes nothing; Get makes the item when there is none.
    EXPECT_EQ(locLink.Made(), nullptr);

    QQuickItem* locPanel = locLink.Get();
    ASSERT_NE(locPanel, nullptr);
    EXPECT_EQ(locPanel->objectName(), "panel");
    EXPECT_EQ(locLink.Get(), locPanel) << "Made once";
    EXPECT_EQ(locLink.Made(), locPanel);
    QStringList locOrder;
    for (const QQuickItem* locChild : locRoot->childItems())
        locOrder.append(locChild->objectName());
    // The panel comes right after its place and before the later sibling. The three share z 2, so
    // their order as children decides which is drawn over which.
    EXPECT_THAT(locOrder, ElementsAre("before", "place", "panel", "after"));
    EXPECT_EQ(locPanel->size(), QSizeF(300, 200)) << "It fills the parent of its place";
    EXPECT_FALSE(locPanel->isVisible());

    // A link may also point to an ordinary item. It then gives that item from both calls, with
    // nothing to make.
    const OnDemandLink locPlain{locRoot->findChild<QQuickItem*>("after")};
    EXPECT_EQ(locPlain.Made(), locPlain.Get());
    EXPECT_EQ(locPlain.Get()->objectName(), "after");
}

TEST_F(SceneTest, AnItemReleasedWhenHiddenGoesOnlyAfterStayingHiddenAndComesBackNew) {
    QQuickItem* locRoot = Create(PLACED);
    auto* locPlace = locRoot->findChild<OnDemand*>("place");
    locPlace->isReleasedWhenHidden = true;
    const OnDemandLink locLink{locPlace};
    // The pointer turns null when the item is deleted, which is how the release is seen below.
    const QPointer<QQuickItem> locFirst = locLink.Get();
    SetActive(locFirst, true);
    Wait(OnDemand::RELEASE_DELAY_SECONDS + 1);
    EXPECT_EQ(locLink.Made(), locFirst) << "Kept while shown";

    SetActive(locFirst, false);
    Wait(OnDemand::RELEASE_DELAY_SECONDS - 1);
    // Showing it for a moment must start the delay again. It is then hidden for the delay less one
    // second, twice, and neither stretch is long enough alone.
    SetActive(locFirst, true);
    SetActive(locFirst, false);
    Wait(OnDemand::RELEASE_DELAY_SECONDS - 1);
    EXPECT_EQ(locLink.Made(), locFirst) << "Each hiding waits anew";
    // Brings the second hiding to half a second past the delay.
    Wait(1.5);
    EXPECT_EQ(locFirst, nullptr);
    EXPECT_EQ(locLink.Made(), nullptr);

    QQuickItem* locSecond = locLink.Get();
    ASSERT_NE(locSecond, nullptr);
    // The new item starts as it was declared, hidden and with its content, and keeps nothing of
    // the first one's state.
    EXPECT_FALSE(locSecond->isVisible());
    EXPECT_EQ(locSecond->findChild<QQuickItem*>("inside")->parentItem(), locSecond);
}

TEST_F(SceneTest, TheRendererDrawsTheSameAfterGivingBackItsUploadCopies) {
    Engine::Get().SetDrawing(true);
    // Enough pictures and words for batches whose vertex data the renderer copies apart from its small ones.
    QQuickItem* locScene = Create(R"(Rectangle {
        width: 800; height: 400; color: "#222d46"
        Grid {
            objectName: "grid"; columns: 8
            Repeater { model: 24; Sprite { name: "ui/emblem"; width: 90; height: 90; rotation: index * 7 } }
        }
        Text { y: 300; width: 800; wrapMode: Text.Wrap; color: "white"; text: "The tide turns at the ninth bell. ".repeat(12) }
    })");
    QQuickItem* locGrid = locScene->findChild<QQuickItem*>("grid");
    ASSERT_TRUE(locGrid);
    Frames(2);
    const QImage locBefore = Stage::Get().grabWindow();

    // Moving the grid after the release makes the renderer work on geometry whose copies were
    // given back.
    Stage::Get().ReleaseUploadCopies();
    locGrid->setX(40);
    Frames(2);
    const QImage locMoved = Stage::Get().grabWindow();
    Stage::Get().ReleaseUploadCopies();
    locGrid->setX(0);
    Frames(2);
    // Without this, a renderer that had stopped drawing would pass the last check with an
    // unchanged image.
    EXPECT_NE(locMoved, locBefore) << "The move after the release was drawn";
    EXPECT_EQ(Stage::Get().grabWindow(), locBefore) << "And the scene, back where it was, looks as before";
}

TEST_F(SceneTest, AQuickTouchIsAPressAndThenAReleaseAndClicksAButton) {
    auto* locButton = qobject_cast<Kestrom::Clickable*>(Create("TextButton {}"));
    int locClicks = 0;
    Subscribe(locButton, &Kestrom::Clickable::onClick, locButton, [&] { ++locClicks; });
    const std::unique_ptr<QPointingDevice> locScreen(QTest::createTouchDevice());
    // Press and release both arrive before any frame runs. Input must spread them over two frames,
    // or code that asks once a frame would never see the button down.
    QTest::touchEvent(&Stage::Get(), locScreen.get()).press(0, {20, 20});
    QTest::touchEvent(&Stage::Get(), locScreen.get()).release(0, {20, 20});

    const Input& locInput = Input::Get();
    Frames(1);
    EXPECT_TRUE(locInput.IsTouchSupported() && locInput.IsButtonDown(Qt::LeftButton) && locInput.TouchCount() == 1);
    Frames(1);
    EXPECT_TRUE(locInput.IsButtonUp(Qt::LeftButton) && locInput.IsPointerPresent());
    // The release is reported for one frame only, and a lifted finger leaves no pointer behind,
    // unlike a mouse.
    Frames(1);
    EXPECT_FALSE(locInput.IsButtonUp(Qt::LeftButton) || locInput.IsPointerPresent());
    EXPECT_EQ(locClicks, 1);
}

} // namespace
