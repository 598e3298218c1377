#include "support/JourneyTest.h"

namespace {

using testing::Contains;
using testing::IsEmpty;

using EmoteJourney = test::JourneyTest;

TEST_F(EmoteJourney, AnEmotePickedInAMatchComesBackBesideThePlayersOrb) {
    SignIn();
    StartMatch("casualMode");
    Do("click text:Confirm");
    Do("gone text:Confirm 60");
    Do("await EmoteMenuLayout.emoteShowButton 30");
    Do("click EmoteMenuLayout.emoteShowButton");
    Do("click text:Greet");
    // Maren's avatar belongs to no set, so she greets with the first avatar's words.
    Do("await \"text:Well met, traveller.\" 5");
    // Beside her orb at the foot of the board from its first frame on.
    const QQuickItem& locBubble = *drive::ItemOf(drive::FindTarget("text:Well met, traveller."));
    EXPECT_GT(locBubble.mapToScene({0, 0}).y(), locBubble.window()->height() / 2.0);
    Shot("journey-emote");
    EXPECT_THAT(TakeLog(), IsEmpty());
}

} // namespace
