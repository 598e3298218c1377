/*
 * Drives the widgets as a player or a screen would and checks what they report: touch buttons, a
 * carousel, an animated toggle, curved text and two small visual scripts. SetUp launches the
 * client before each test, so the bodies can create QML items right away. Results are read from
 * properties after Wait or Frames has let the widgets run.
 */
#include "engine/scene/Stage.h"
#include "support/ClientTest.h"
#include "ui/visual/CurvedText.h"
#include "ui/widgets/AnimatedToggleLayout.h"
#include "ui/widgets/SliderLayout.h"

#include <QTest>

using namespace Kestrom;
using testing::ElementsAre;

namespace {

class Widgets : public test::ClientTest {
protected:
    void SetUp() override { Launch(); }

    void Touch(QPoint parPoint, double parSeconds) {
        // The device is created on the first touch and shared by all later ones.
        static QPointingDevice* const locScreen = QTest::createTouchDevice();
        // The temporary event sequence is sent when it is destroyed at the end of the statement,
        // so the press arrives before the wait and the finger stays down for parSeconds.
        QTest::touchEvent(&engine::Stage::Get(), locScreen).press(0, parPoint);
        Wait(parSeconds);
        QTest::touchEvent(&engine::Stage::Get(), locScreen).release(0, parPoint);
        Frames(3);
    }
};

TEST_F(Widgets, ATouchClicksAndALongOneRightClicks) {
    QQuickItem* locRoot = Create(R"(Item { id: root; property string seen
        TextButton { onOnClick: root.seen += "click "; onOnRightClick: root.seen += "right " }
        Item { y: 200; width: 200; height: 100
            MobileFriendlyButton { onOnLeftClick: root.seen += "tap "; onOnRightClick: root.seen += "hold " } } })");
    Frames(2);
    // The heights hit the text button, the lower button at 200 to 300, and empty space. Each gets
    // a short touch and then a long one, so a long touch must add only its right click and the
    // last height nothing.
    for (const int locY : {30, 230, 500})
        for (const double locSeconds : {0.1, 1.0})
            Touch({50, locY}, locSeconds);
    EXPECT_EQ(locRoot->property("seen").toString(), "click right tap hold ");
}

TEST_F(Widgets, CarouselGoesRoundByItself) {
    auto& locCarousel = *qobject_cast<SliderLayout*>(Create("Carousel { width: 400; height: 200; slideDuration: 1 }"));
    // Stepping back before there are any pages must leave the carousel fit for Initialize.
    locCarousel.ForcePreviousElement();
    const QString locPage = "Item { width: 400; height: 100 }";
    locCarousel.Initialize({Create(locPage), Create(locPage), Create(locPage)});
    // Half a second of offset puts each sample midway between the one-second slides. With three
    // pages the scrollbar reads 0, 0.5 and 1, then 0 again after the wrap.
    Wait(0.5);
    QList<double> locSeen;
    for (int locStep = 0; locStep < 4; ++locStep, Wait(1))
        locSeen.append(locCarousel.sliderScrollbar->value);
    EXPECT_THAT(locSeen, ElementsAre(0, 0.5, 1, 0));
    locCarousel.Initialize({Create(locPage), Create(locPage), Create(locPage)});
    // Going back from the first page wraps to the third, which lies at -2 * 400 = -800. The wait
    // of 0.7 seconds ends before the next automatic slide is due.
    locCarousel.ForcePreviousElement();
    Wait(0.7);
    EXPECT_EQ(locCarousel.sliderDock->x(), -800);
}

TEST_F(Widgets, AnimatedToggleAnimatesOnlyWhenAskedTo) {
    auto& locStar = *qobject_cast<AnimatedToggleLayout*>(Create(R"(AnimatedToggleLayout {
        filledObjectAnimator: filling; emptyObjectAnimator: emptying
        Item { objectName: "filled"; Animator { id: filling; entry: "Fill"; Clip { name: "Fill"; duration: 1 } } }
        Item { objectName: "empty"; Animator { id: emptying } } })"));
    EXPECT_TRUE(IsShown("empty") && !IsShown("filled"));
    locStar.ShowFilled();
    Frames(2);
    EXPECT_TRUE(IsShown("filled") && !IsShown("empty"));
    // ShowFilled only swaps the two objects; the "Fill" clip runs only after PlayFillingAnimation.
    EXPECT_FALSE(locStar.filledObjectAnimator->IsPlaying("Fill"));
    locStar.PlayFillingAnimation();
    Frames(2);
    EXPECT_TRUE(locStar.filledObjectAnimator->IsPlaying("Fill"));
}

TEST_F(Widgets, CurvedTextLiftsAndTurnsEachGlyph) {
    auto& locText = *qobject_cast<CurvedText*>(Create(R"(CurvedText { width: 300; height: 200; text: "<b>H H H</b>"
        font.pixelSize: 60; vertexCurve: [[0, 0, 4, 4], [1, 0, -4, -4]]; curveScale: 50 })"));
    const auto locArch = locText.BentGlyphs();
    // Tags and spaces give no glyphs, so only the three letters count. The assertion stops the
    // test before the indexes below could run past the list.
    ASSERT_EQ(locArch.size(), 3);
    EXPECT_GT(locArch[0].angle, 5);
    EXPECT_NEAR(locArch[2].angle, -locArch[0].angle, 1);
    locText.curveScale = 0;
    const auto locFlat = locText.BentGlyphs();
    EXPECT_EQ(locFlat[0].angle, 0);
    // Since y grows downwards, the flat middle glyph has the larger y, by the full curveScale of
    // 50.
    EXPECT_NEAR(locFlat[1].position.y() - locArch[1].position.y(), 50, 0.5);
    locText.text = QString();
    EXPECT_TRUE(locText.BentGlyphs().isEmpty());
}

TEST_F(Widgets, VisualBehavioursDriveTheirItems) {
    // Equal minimum and maximum make the random flicker predictable: the opacity can only be 0.5.
    QQuickItem* locRoot = Create(R"(Item {
        Item { id: next; objectName: "next" }
        RandomAlphaFlicker { flickerList: FlickerValue { sprite: next; minValue: 0.5; maxValue: 0.5 } }
        RotateGeneric { rotationSpeed: 20 } })");
    Wait(2.25);
    EXPECT_EQ(drive::FindTarget("next")->property("opacity"), 0.5);
    // 20 degrees a second for 2.25 seconds make 45, counterclockwise and therefore negative; the
    // tolerance of 2 degrees allows for about 0.1 seconds of frame timing.
    EXPECT_NEAR(locRoot->rotation(), -45, 2);
}

} // namespace
