#include "data/records/Account.h"
#include "data/store/DataManager.h"
#include "economy/cosmetics/ItemSelectionMenuLayout.h"
#include "economy/cosmetics/ItemUiLayout.h"
#include "economy/cosmetics/PickedItemVisual.h"
#include "modes/profile/ProfileLayout.h"
#include "standin/world/ShopArea.h"
#include "support/JourneyTest.h"

namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;

/// The profile and its pickers by real clicks, on a desktop and on a small screen.
class ProfileJourney : public test::JourneyTest, public testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        if (GetParam())
            UseSmallScreen();
        SignIn();
        Do("click AccountLayout");
        AwaitState("ProfileState");
        Do("await ProfileLayout");
    }

    // Keeps the pictures of the two runs of a test apart, since both take them under the same base
    // name.
    QString Suffix() const { return GetParam() ? "-small" : ""; }

    // For items that must have a tile. A hidden item has none, so a test of absence calls
    // GetProfileItemLayout itself and compares with nullptr.
    static Kestrom::ProfileItemLayout& TileOf(const Kestrom::ItemSelectionMenuLayout& parPicker, qint64 parId) {
        return engine::Require(parPicker.GetProfileItemLayout(parId), "tile");
    }
    static bool IsMarked(const Kestrom::ProfileItemLayout& parTile) {
        return engine::IsActiveSelf(parTile.selectionPanel);
    }
    // Both signs are needed: the item in use also has a button that cannot be pressed, so the
    // button alone would not tell it from one that is not owned.
    static bool IsGreyed(const Kestrom::ProfileItemLayout& parTile) {
        return engine::IsActiveSelf(parTile.greyMaskPanel) && !parTile.selectionButton->interactable;
    }
};

TEST_P(ProfileJourney, ShowsTheMedalThePointsAndTheEmotesOfTheAvatarInUse) {
    Shot("journey-profile" + Suffix());
    // The reference is kept across the change of avatar below, so the slots are expected to
    // refresh in place on the same layout.
    const auto& locProfile = Find<Kestrom::ProfileLayout>();
    // Maren is rank 18, outside the top league.
    EXPECT_THAT(Texts("ProfileLayout"), Contains("18"));
    EXPECT_FALSE(IsShown("AvatarSelectionMenuLayout")) << "The screen opens on the profile itself";
    // The avatar in use is outside a set: the first avatar's five emotes, all owned, and no unique slot.
    EXPECT_THAT(Texts("ProfileLayout"), Contains("Well met, traveller."));
    for (int locSlot = 0; locSlot < 5; ++locSlot)
        EXPECT_FALSE(engine::IsActiveSelf(locProfile.emoteProfileItems[locSlot]->grayOverlay)) << locSlot;
    // Index 5 is the sixth, unique slot. Outside a set it is switched off altogether, not greyed
    // like an emote that is not owned.
    EXPECT_FALSE(engine::IsActiveSelf(locProfile.emoteProfileItems[5]));

    // An avatar of a set, whose emotes Maren lacks: six greyed slots with its own words.
    server.SetField(AccountOf("Maren"), "pickedAvatarId", "2");
    // The new avatar's words are the sign that the change has reached the screen; the slot checks
    // below do not wait for themselves.
    AwaitText("Everything ends in ash.");
    EXPECT_TRUE(engine::IsActiveSelf(locProfile.emoteProfileItems[5]));
    for (int locSlot = 0; locSlot < 6; ++locSlot)
        EXPECT_TRUE(engine::IsActiveSelf(locProfile.emoteProfileItems[locSlot]->grayOverlay)) << locSlot;
    EXPECT_EQ(locProfile.emoteProfileItems[0]->emoteBackground->name, "profile/emote_set");
    Shot("journey-profile-set" + Suffix());
    EXPECT_THAT(TakeLog(), IsEmpty());
}

TEST_P(ProfileJourney, APickerPicksAnOwnedItemAndTheMarkerFollowsTheServer) {
    Do("click profileTab");
    Do("click avatarTab");
    Do("await AvatarSelectionMenuLayout");
    Wait(0.5);
    Shot("journey-profile-avatars" + Suffix());
    auto& locAvatars = Find<Kestrom::AvatarSelectionMenuLayout>();
    // Avatar 1 is in use at the start, 2 belongs to a set that is not owned, and 5 is hidden,
    // which gives one example of each kind of tile.
    EXPECT_TRUE(IsMarked(TileOf(locAvatars, 1)));
    EXPECT_FALSE(TileOf(locAvatars, 1).selectionButton->interactable) << "The item in use";
    EXPECT_TRUE(IsGreyed(TileOf(locAvatars, 2))) << "Not owned";
    EXPECT_EQ(locAvatars.GetProfileItemLayout(5), nullptr) << "Hidden and not owned";
    EXPECT_THAT(Texts("AvatarSelectionMenuLayout"), Contains("5/5"));
    EXPECT_THAT(Texts("AvatarSelectionMenuLayout"), Contains("0/6")) << "A set avatar counts its owned emotes";

    Do("click text:Wayfarer");
    // The marker is waited for, not checked at once, because it moves only some time after the
    // click.
    Until([&] { return IsMarked(TileOf(locAvatars, 0)); });
    // Stops the test here if no request came, as the next line reads entry 0. Exactly one also
    // shows that one click sends one pick.
    ASSERT_EQ(Received("pickAvatar").size(), 1);
    EXPECT_EQ(Received("pickAvatar")[0].Text("avatarId"), "0");
    // The avatar that was in use loses its marker and can be picked again, so the marker has moved
    // and not been doubled.
    EXPECT_FALSE(IsMarked(TileOf(locAvatars, 1)));
    EXPECT_TRUE(TileOf(locAvatars, 1).selectionButton->interactable);

    Do("click cardBackTab");
    Do("await CardBackSelectionMenuLayout");
    EXPECT_FALSE(IsShown("AvatarSelectionMenuLayout")) << "One picker at a time";
    Shot("journey-profile-card-backs" + Suffix());
    Do("click text:Tide");
    // Waits on the client's own copy of the account first; the server's field is compared after
    // that. Tide is card back 0.
    Until([] { return Kestrom::DataManager::Get().GetYouAccount()->pickedCardBackId == 0; });
    EXPECT_EQ(AccountOf("Maren").fields.value("pickedCardBackId"), "0");

    Do("click profileTab");
    Do("gone CardBackSelectionMenuLayout");
    EXPECT_THAT(TakeLog(), IsEmpty());
}

TEST_P(ProfileJourney, AWonCardBackIsPickedAndThenSeenOnTheDeckInAMatch) {
    // The gilded card back came out of a chest earlier.
    server.Get<standin::ShopArea>().AddCosmetic(AccountOf("Maren"), "CARD_BACK", 3);
    // The picker is opened only once the client's record of card backs holds id 3, so that Gilded
    // is there as an owned item to click.
    Until([] {
        return Kestrom::DataManager::Get()
            .GetRoom<Kestrom::RecordRoom>(Kestrom::DataManager::DATAROOM_NAME_ID_CARD_BACKS)
            ->Contains(3);
    });
    Do("click cardBackTab");
    Do("await CardBackSelectionMenuLayout");
    Do("click text:Gilded");
    // The pick must be in the client's account before the test leaves the profile, since the match
    // is meant to show this card back.
    Until([] { return Kestrom::DataManager::Get().GetYouAccount()->pickedCardBackId == 3; });

    Do("click TopBarLayout.reducedBackButton");
    AwaitState("HomeState");
    GoToDeckSelection();
    Do("click practiceMode");
    Do("click practiceButton");
    AwaitState("IngameState");
    Do("await PickedItemVisual 60");
    const auto& locBack = Find<Kestrom::PickedItemVisual>();
    // The next line goes through this layout, so the test stops here if the deck has none.
    ASSERT_TRUE(locBack.GetItemVisualLayout());
    EXPECT_EQ(locBack.GetItemVisualLayout()->GetItemData()->reference, "CardBackGilded");
    Do("await text:Confirm 60");
    Do("click text:Confirm");
    Wait(3);
    Shot("journey-match-card-back" + Suffix());
    EXPECT_THAT(TakeLog(), IsEmpty());
}

// Bool() gives false and true, named Desktop and SmallScreen, so a failing test's name tells which
// arrangement broke.
INSTANTIATE_TEST_SUITE_P(Arrangements, ProfileJourney, testing::Bool(),
                         [](const auto& parInfo) { return parInfo.param ? "SmallScreen" : "Desktop"; });

} // namespace
