// A screen's panels fade in as one picture: faded item by item, the gold that lies under each panel's face would show
// through it, and every panel would flash brown while its screen comes and goes. A hint that stands over a panel comes
// with it.
#include "collection/deck_selection/DeckSelectionLayout.h"
#include "engine/scene/Stage.h"
#include "home/hints/OutgameHintManager.h"
#include "home/tutorial/HintLayouts.h"
#include "support/JourneyTest.h"

namespace {

using ScreenFade = test::JourneyTest;

/// How much of an item is seen, through the opacity of all that holds it.
double SeenOpacity(const QQuickItem* parItem) {
    double locOpacity = parItem->isVisible() ? 1 : 0;
    for (; parItem; parItem = parItem->parentItem())
        locOpacity *= parItem->opacity();
    return locOpacity;
}

TEST_F(ScreenFade, APanelMidwayIsItsFaceBlendedWithWhatLiesBehindIt) {
    SignIn();
    Do("click TopBarLayout.playButton");
    AwaitState("PlayMenuState");
    Do("click battleButton");
    const auto locCanvas = [] {
        return qobject_cast<Kestrom::DeckSelectionLayout*>(drive::FindTarget("DeckSelectionLayout"));
    };
    // Hidden while the screen is made, then faded in. The first visit's hint on the modes panel waits for it.
    Until([&] { return locCanvas() != nullptr && locCanvas()->opacity() == 0; });
    const auto locHint = [] {
        const auto* locDock = qobject_cast<Kestrom::OutgameHintDock*>(drive::FindTarget("OutgameHintDock"));
        return locDock ? locDock->GetHint() : nullptr;
    };
    Frames(1);
    ASSERT_NE(locHint(), nullptr);
    EXPECT_EQ(SeenOpacity(locHint()), 0);
    Until([&] { return locCanvas()->opacity() > 0.2; });
    Kestrom::DeckSelectionLayout& locShown = *locCanvas();
    const double locOpacity = locShown.opacity();
    ASSERT_LT(locOpacity, 0.8) << "The fade was over in one frame";
    EXPECT_NEAR(SeenOpacity(locHint()), locOpacity, 0.01);

    // An empty place on the deck panel's face, below its row of decks.
    const QQuickItem* locDecks = drive::ItemOf(drive::FindTarget("decks"));
    const QPointF locPlace = locDecks->mapToScene({locDecks->width() / 2, locDecks->height() * 0.85});
    engine::Stage& locStage = engine::Stage::Get();
    const auto locPixel = [&] {
        return locStage.grabWindow().pixelColor((locPlace * locStage.effectiveDevicePixelRatio()).toPoint());
    };
    // The three pictures of one moment: the screen as it is, wholly shown, and not shown at all.
    const QColor locMidway = locPixel();
    locShown.setOpacity(1);
    const QColor locFace = locPixel();
    locShown.setOpacity(0);
    const QColor locBehind = locPixel();
    locShown.setOpacity(locOpacity);

    const auto locBlend = [&](int parFace, int parBehind) {
        return locOpacity * parFace + (1 - locOpacity) * parBehind;
    };
    SCOPED_TRACE(qPrintable(
        QString("at %1: %2 over %3 gave %4").arg(locOpacity).arg(locFace.name(), locBehind.name(), locMidway.name())));
    EXPECT_NEAR(locMidway.red(), locBlend(locFace.red(), locBehind.red()), 6);
    EXPECT_NEAR(locMidway.green(), locBlend(locFace.green(), locBehind.green()), 6);
    EXPECT_NEAR(locMidway.blue(), locBlend(locFace.blue(), locBehind.blue()), 6);
    EXPECT_THAT(TakeLog(), testing::IsEmpty());
}

} // namespace
