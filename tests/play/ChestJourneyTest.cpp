/*
 * Opens one blue and one pink chest through simulated clicks, once per screen arrangement, and
 * checks that the server's account is left with the right number of each. SetUp signs in and goes
 * to the chest screen, so the test body starts there, and the pink chest can be picked only after
 * the blue one's reveal is closed with Continue.
 */
#include "economy/chests/ChestOpeningLayout.h"
#include "support/JourneyTest.h"

namespace {

using testing::IsEmpty;

/// The chest screen by real clicks, on a desktop and on a small screen.
class ChestJourney : public test::JourneyTest, public testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        if (GetParam())
            UseSmallScreen();
        SignIn();
        if (GetParam()) {
            Do("click TopBarLayout.mobileMenuButton");
            Wait(1);
        }
        Do("click TopBarLayout.chestButton");
        AwaitState("ChestOpeningState");
        Do("await ChestOpeningUiLayout");
        Wait(1.2);
    }

    QString Suffix() const { return GetParam() ? "-small" : ""; }
    // Reads the server's account, not the client's display, so a match shows that the opening
    // reached the server. A chest type missing from the object reads as 0.
    int ChestsLeft(const QString& parType) { return AccountOf("Maren").extra["chests"].toObject()[parType].toInt(); }
};

TEST_P(ChestJourney, EachKindOfChestOpensWithItsRevealAndACardIsRerolled) {
    Shot("journey-chests" + Suffix());
    Do("click ChestLayout.clickArea");
    Do("await cardReveal4 10");
    Wait(2);
    EXPECT_EQ(ChestsLeft("BLUE"), 2);
    Shot("journey-chest-blue" + Suffix());
    for (int locIndex = 0; locIndex < 5; ++locIndex)
        Do(QString("click cardReveal%1").arg(locIndex));
    Do("await ChestOpeningUiLayout.continuePanel 2");
    Do("click text:Trade");
    const auto locRerolls = Received("rerollChestCard");
    // One click on Trade must send exactly one reroll command.
    ASSERT_EQ(locRerolls.size(), 1);
    Wait(1);
    Shot("journey-chest-rerolled" + Suffix());
    Do("click text:Continue");

    Do("click ChestOpeningUiLayout.pinkChestButton");
    Wait(1.2);
    Do("click ChestLayout.clickArea");
    Do("await itemReveal3 10");
    Wait(1);
    for (int locIndex = 0; locIndex < 4; ++locIndex)
        Do(QString("click itemReveal%1").arg(locIndex));
    Do("await ChestOpeningUiLayout.continuePanel 3");
    Shot("journey-chest-pink" + Suffix());
    EXPECT_EQ(ChestsLeft("PINK"), 1);
    Do("click text:Continue");
    // Anything logged along the way fails the journey, even when the checks above held.
    EXPECT_THAT(TakeLog(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Arrangements, ChestJourney, testing::Bool(),
                         [](const auto& parInfo) { return parInfo.param ? "SmallScreen" : "Desktop"; });

} // namespace
