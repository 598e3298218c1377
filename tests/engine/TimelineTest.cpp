/*
 * Runs tweens and timelines on one node in a launched client, lets time pass with Wait() or
 * Frames(), then compares the node's values and the moments at which callbacks ran. Callbacks
 * append the loop's time to a shared list, so their order is checked along with their times.
 */
#include "engine/scene/Stage.h"
#include "engine/time/FrameLoop.h"
#include "engine/tween/Steps.h"
#include "support/ClientTest.h"

using namespace engine;

namespace {

struct TimelineTest : test::ClientTest {
    TimelineTest() {
        Launch();
        node = CreateNode<WorldNode>(Stage::Get().Canvas());
    }

    // Linear from 0 to 100, so the value reads as the percentage of the duration that has passed.
    Tween Drive(const char* parProperty, double parSeconds) const {
        return tween::To(node, parProperty, 100, parSeconds).SetEase(Ease::Linear);
    }
    std::function<void()> NoteTime() {
        return [this] { times.push_back(FrameLoop::Get().Now()); };
    }
    // Callbacks run on frames, so a time may be off by slightly more than a sixtieth of a second.
    static auto Near(double parSeconds) { return testing::DoubleNear(parSeconds, 1.0 / 59); }

    WorldNode* node;
    std::vector<double> times;
};

TEST_F(TimelineTest, JoinStartsWhereTheLastItemWasPlaced) {
    Timeline locLine;
    locLine.Append(Drive("x", 1)).Join(Drive("y", 2)).AppendCallback(node, NoteTime());
    // The callback before it was placed at 2, so this starts at 2 and ends at 2.5. The interval
    // then covers 2.5 to 3.5, "width" joins it at 2.5, and the last callback lands at 3.5.
    locLine.Join(Drive("z", 0.5).OnStart(node, NoteTime()));
    locLine.AppendInterval(1).Join(Drive("width", 0.25).OnStart(node, NoteTime())).AppendCallback(node, NoteTime());
    EXPECT_DOUBLE_EQ(locLine.Duration(), 3.5);

    Wait(0.5);
    EXPECT_NEAR(node->x(), 50, 0.01);
    EXPECT_NEAR(node->y(), 25, 0.01);
    Wait(4);
    EXPECT_THAT(times, testing::ElementsAre(Near(2), Near(2), Near(2.5), Near(3.5)));
    EXPECT_FALSE(locLine.IsActive());
}

TEST_F(TimelineTest, StepsDefaultToOutQuadAndFromRunsToTheValueItWasMadeAt) {
    node->setX(100);
    // From() puts x at 20 at once, even behind an interval, and runs back to the 100 it had here.
    // At 1.5 s the tween is half done, and OutQuad gives 1 - 0.5² = 0.75 of the way.
    Timeline().AppendInterval(1).Append(tween::To(node, "x", 20, 1).From());
    EXPECT_EQ(node->x(), 20);
    Wait(1.5);
    EXPECT_NEAR(node->x(), 20 + 80 * 0.75, 0.01);
}

TEST_F(TimelineTest, TheLastEasingRemapsTheWholeNestedAndLaterItemsIncluded) {
    Timeline locLine;
    locLine.SetEase(Ease::OutQuad);
    locLine.Append(Timeline().AppendInterval(1).AppendCallback(node, NoteTime()));
    locLine.SetEase(Ease::InQuad);
    locLine.AppendInterval(3).AppendCallback(node, NoteTime());
    Wait(5);
    // The whole lasts 4 s and InQuad maps time t to 4·(t/4)². The nested callback at 1 is
    // therefore reached at t = 2, and the one at 4 at t = 4.
    EXPECT_THAT(times, testing::ElementsAre(Near(2), Near(4)));
}

TEST_F(TimelineTest, LoopsRepeatCallbacksAndKillRunsNone) {
    const Tween locLine = Timeline().Append(Drive("x", 1)).AppendCallback(node, NoteTime()).SetLoops(-1);
    Drive("y", 1).SetLoops(2, LoopType::YOYO);
    Wait(2.25);
    locLine.Kill();
    Wait(2);
    EXPECT_THAT(times, testing::ElementsAre(Near(1), Near(2)));
    // Kill() leaves x where the third round had brought it, a quarter of the way, while the yoyo
    // has returned y to 0.
    EXPECT_NEAR(node->x(), 25, 0.01);
    EXPECT_EQ(node->y(), 0);
}

TEST_F(TimelineTest, ItSurvivesTheDeathOfItsTarget) {
    QObject locWitness;
    Timeline locLine;
    locLine.Append(tween::Move(node, {9, 0, 0}, 1)).Append(tween::ShakePosition(node, 1, 1));
    locLine.AppendCallback(node, [] { ADD_FAILURE() << "called back a dead object"; })
        .AppendCallback(&locWitness, NoteTime());
    // An endless tween never finishes by itself, so the count of 0 below shows that the death of
    // its target ends it.
    tween::PunchScale(node, {1, 1, 1}, 1).SetLoops(-1);
    Destroy(node, 0.5);
    Wait(3);
    EXPECT_THAT(times, testing::ElementsAre(Near(2)));
    EXPECT_EQ(Tweens::Get().ActiveCount(), 0);
}

TEST_F(TimelineTest, PunchAndShakeEndWhereTheyBeganAndAPathPassesItsPoints) {
    const QVector3D locStart(1, 2, 3);
    node->SetPosition(locStart);
    const auto locExtreme = [&](QVector3D parFrom, const auto& parPick) {
        float locDistance = node->Position().distanceToPoint(parFrom);
        // Samples before each frame. The 70 frames must outlast the one-second tweens, because the
        // callers check the final position right afterwards.
        for (int locFrame = 0; locFrame < 70; ++locFrame, Frames(1))
            locDistance = parPick(locDistance, node->Position().distanceToPoint(parFrom));
        return locDistance;
    };
    tween::PunchPosition(node, {0, 2, 0}, 1);
    EXPECT_NEAR(locExtreme(locStart, std::ranges::max), 2, 0.1);
    tween::ShakePosition(node, 1, 0.5);
    EXPECT_NEAR(locExtreme(locStart, std::ranges::max), 0.5, 0.05);
    EXPECT_EQ(node->Position(), locStart);

    tween::Path(node, {{3, 4, 3}, {5, 2, 3}}, 1);
    EXPECT_LT(locExtreme({3, 4, 3}, std::ranges::min), 0.1);
    EXPECT_EQ(node->Position(), QVector3D(5, 2, 3));
}

} // namespace
