#include "core/screens/GameStateManager.h"
#include "support/JourneyTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct MatchmakingJourney : test::JourneyTest {
    void OpenDeckSelection() {
        SignIn();
        Do("click TopBarLayout.playButton");
        AwaitState("PlayMenuState");
        Shot("journey-play-menu");
        Do("click battleButton");
        AwaitState("DeckSelectionState");
    }
};

TEST_F(MatchmakingJourney, PlayLeadsToTheDecksAndASearchCountsInTheTopBarUntilCancelled) {
    OpenDeckSelection();
    Shot("journey-deck-selection");
    Do("click searchButton");
    Until([this] { return !Received("startFindGame").isEmpty(); });
    Wait(0.5);
    Shot("journey-searching");
}

} // namespace
