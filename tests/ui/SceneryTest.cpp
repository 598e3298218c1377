/*
 * Samples a running sea frame by frame and checks how often its pictures change and how far its
 * isles move. One lambda gathers the state of the sprites, and the loop counts the frames that
 * differ from the one before while it notes the isles' heights. The totals are then held against
 * the number of ambient steps in the same four seconds.
 */
#include "engine/picture/Sprite.h"
#include "engine/time/FrameLoop.h"
#include "support/ClientTest.h"

#include <cmath>

using namespace engine;

namespace {

struct SceneryTest : test::ClientTest {
    SceneryTest() { Launch(); }
};

TEST_F(SceneryTest, AnAnimatedSeaChangesOnlyAsItsClockStepsAndMovesByWholePixels) {
    // The canvas has the screen's size, so a pixel is a unit of the sea's stage.
    QQuickItem* locSea = Create(R"(Scenery {
        id: sea
        isAnimated: true
        Archipelago { objectName: "isles"; scenery: sea; x: 960; y: 460; scale: 0.8 }
        SeaSerpent { scenery: sea; x: 330; y: 745; scale: 0.72 }
    })");
    QQuickItem* locIsles = locSea->findChild<QQuickItem*>("isles");
    ASSERT_TRUE(locIsles);
    const QList<QQuickItem*> locEach = locIsles->childItems();
    Wait(1);

    // What each picture shows, and where.
    const QList<Sprite*> locPictures = locSea->findChildren<Sprite*>();
    const auto locLook = [&] {
        QList<double> locLook;
        for (const Sprite* locPicture : locPictures)
            locLook << locPicture->x() << locPicture->y() << locPicture->opacity() << locPicture->scale()
                    << locPicture->rotation();
        return locLook;
    };
    int locChanges = 0;
    // The different heights of an isle in order: 10, 10, 11.25 is kept as 10, 11.25, which is one
    // move. At the scale of 0.8 that move is 1.25 * 0.8 = 1 pixel.
    std::map<QQuickItem*, QList<double>> locPlaces;
    const double locClockBefore = locSea->property("clock").toDouble();
    constexpr int SECONDS = 4;
    QList<double> locLast = locLook();
    for (const double locEnd = FrameLoop::Get().RealTime() + SECONDS; FrameLoop::Get().RealTime() < locEnd;) {
        Frames(1);
        const QList<double> locNow = locLook();
        // Compares with the last frame and stores this one in its place; a difference adds 1.
        locChanges += locNow != std::exchange(locLast, locNow);
        for (QQuickItem* locIsle : locEach)
            if (QList<double>& locPlace = locPlaces[locIsle]; locPlace.isEmpty() || locPlace.back() != locIsle->y())
                locPlace.append(locIsle->y());
    }

    const int locSteps = SECONDS * FrameLoop::AMBIENT_STEPS_PER_SECOND;
    // The clock gains 1/120 a second, so about 0.033 here.
    EXPECT_NEAR(locSea->property("clock").toDouble() - locClockBefore, SECONDS / 120.0, 0.001) << "The sea moves";
    // Steps that fall within one frame show as a single change, so the lower bound is loose.
    EXPECT_GT(locChanges, locSteps / 2);
    EXPECT_LE(locChanges, locSteps) << "The frames between two steps change nothing, so nothing is drawn";
    int locMoves = 0;
    for (const auto& [locIsle, locPlace] : locPlaces)
        for (qsizetype locIndex = 1; locIndex < locPlace.size(); ++locIndex, ++locMoves) {
            const double locPixels = (locPlace[locIndex] - locPlace[locIndex - 1]) * locIsles->scale();
            EXPECT_NEAR(locPixels, std::round(locPixels), 1e-6) << "An isle moves by whole pixels";
        }
    // An isle bobs by 11 pixels in 3 s at this size, a pixel at a time: far fewer moves than steps.
    EXPECT_GT(locMoves, 0);
    EXPECT_LT(locMoves, locSteps * int(locEach.size()) / 2);
}

} // namespace
