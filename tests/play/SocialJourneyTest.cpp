#include "standin/world/SocialArea.h"
#include "support/JourneyTest.h"

namespace {

using testing::Contains;
using testing::IsEmpty;

using SocialJourney = test::JourneyTest;

TEST_F(SocialJourney, AFriendIsRemovedAndAskedAgainThroughTheList) {
    SignIn();
    Do("click TopBarLayout.friendsButton");
    Do("await friendList");
    EXPECT_THAT(Texts("friendList"), Contains("Tobin"));
    Shot("journey-friend-list");
    Do("click text:Tobin");
    Do("click text:\"Remove from friends\"");
    Do("click text:Yes");
    Until([this] { return !AccountOf("Maren").friends.contains(AccountOf("Tobin").id); });
    Do("click TopBarLayout.friendsButton");
    Do("await friendList");
    Do("gone text:Tobin");

    Do("click friendNameField");
    Do("type Tobin");
    Do("click addFriendButton");
    AwaitText("Request sent");
    EXPECT_EQ(Received("requestFriendship").size(), 1);
    EXPECT_THAT(TakeLog(), IsEmpty());
}

TEST_F(SocialJourney, APlayerSignsUpForTheTournamentWithADeck) {
    SignIn();
    Do("click text:Tournament");
    AwaitState("DeckSelectionState");
    Do("click DeckLayout");
    Do("click tournamentSignUp");
    Do("click text:Yes");
    AwaitText("You are signed up for the tournament.");
    AwaitState("HomeState");
    ASSERT_EQ(Received("pickDeck").size(), 1);
    EXPECT_EQ(Received("pickDeck").first().Text("mode"), "tournamentSignUp");
    EXPECT_NE(AccountOf("Maren").Number("tournamentId"), 0);
}

} // namespace
