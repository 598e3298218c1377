/*
 * Checks the cosmetic catalogue from its text tables to what is drawn: rows become store records,
 * records are found by id or reference, and each can be made into a visual. One test uses the
 * packaged tables, another writes a table of its own before the game starts, as the tables are
 * read during the start. The last part looks at a match board, where the visual of a picked orb is
 * split over two docks. Item zero of a type matters throughout, because it stands in for an
 * unknown id.
 */
#include "app/ApplicationManager.h"
#include "data/records/Account.h"
#include "data/store/DataManager.h"
#include "economy/cosmetics/CosmeticItemManager.h"
#include "economy/cosmetics/ItemVisualLayout.h"
#include "match_view/BoardViewTest.h"
#include "match_view/board/OrbLayout.h"
#include "support/ClientTest.h"

using namespace Kestrom;
using namespace testing;

namespace {

struct CosmeticItemsTest : test::ClientTest {
    static CosmeticItemManager& Items() { return CosmeticItemManager::Get(); }
    // Replaces a single table; the others still come from the package. The file and the setting
    // must both be in place before StartGame, or the game would read the packaged table.
    void StartWith(const QString& parFile, const QByteArray& parTable) {
        test::WriteFile(folder.filePath("content/" + parFile + ".txt"), parTable);
        configuration.Set("resources", folder.filePath("content"));
        StartGame();
    }
};

TEST_F(CosmeticItemsTest, ThePackagedTablesHaveItemZeroAVisualForEveryItemAndEmotesByKind) {
    StartGame();
    EXPECT_TRUE(CosmeticItemManager::CheckCosmeticItems());
    QQuickItem* locSheet = Create("import QtQuick\nFlow { width: 1900; spacing: 8 }");
    for (const auto& [locType, locFile] : CosmeticItemManager::itemFilenames) {
        SCOPED_TRACE(locFile.toStdString());
        // Checked for each type because a lookup by an unknown id falls back to item zero.
        ASSERT_NE(Items().GetCosmeticItemDataById(locType, 0), nullptr);
        for (CosmeticItemData* locItem : Items().GetCosmeticItems(locType)) {
            QQuickItem* locDock = Create("import QtQuick\nItem { width: 110; height: 110 }", locSheet);
            ItemVisualLayout* locVisual = Items().GetCosmeticItemInstanceByReference(locItem->reference, locDock);
            ASSERT_NE(locVisual, nullptr) << locItem->reference.toStdString();
            EXPECT_EQ(locVisual->GetItemData(), locItem);
            // The same pointer has to come back from the lookup, so two items that share a
            // reference would fail here.
            EXPECT_EQ(Items().GetCosmeticItemDataByReference(locItem->reference), locItem);
        }
    }
    // The records are the store's, so a data message reaches the catalogue's.
    Feed("$set|id:2|playedGamesCount:7|t:AVATAR");
    EXPECT_EQ(static_cast<Avatar*>(Items().GetCosmeticItemDataById(CosmeticItemType::AVATAR, 2))->playedGamesCount, 7);

    for (CosmeticItemData* locItem : Items().GetCosmeticItems(CosmeticItemType::AVATAR)) {
        // The emotes are keyed by kind, so five entries mean five different kinds. Each emote must
        // also name the avatar it was found under.
        const auto& locEmotes = static_cast<Avatar*>(locItem)->GetEmote();
        EXPECT_GE(locEmotes.size(), 5) << locItem->reference.toStdString();
        for (const auto [locKind, locEmote] : locEmotes.asKeyValueRange())
            EXPECT_EQ(std::pair(locEmote->emoteType, locEmote->avatarId), std::pair(locKind, locItem->id));
    }
    Frames(2);
    Shot("cosmetics");
}

TEST_F(CosmeticItemsTest, ReadsHeaderFlagsRarityAndLineEndsAsWritten) {
    // The first line is passed over as a header even though it looks like an item. Rows of empty
    // fields and blank lines are skipped, and both kinds of line end may occur in one file. A flag
    // is true only for the word true in any case, so "1", "yes" and an empty field all read as
    // false.
    StartWith("cosmetic_items_avatar", "0;Skipped;COMMON;TRUE;TRUE\r\n"
                                       "0;Zero;common;true;1\r\n"
                                       ";;;;\r\n"
                                       "\r\n"
                                       "7;Seven;epic;True;yes\r\n"
                                       "3;Three;Legendary;false;TRUE\n"
                                       "4;Four;RARE;;\n");
    EXPECT_EQ(Items().GetCosmeticItemDataByReference("AvatarSkipped"), nullptr);
    QList<CosmeticItemData*> locAvatars = Items().GetCosmeticItems(CosmeticItemType::AVATAR);
    std::vector<std::tuple<QString, ItemRarity, bool, bool>> locRead;
    for (const CosmeticItemData* locItem : locAvatars)
        locRead.emplace_back(locItem->reference, locItem->itemRarity, locItem->isHidden, locItem->isItemInSet);
    // Items keep the order of the file, not of their ids: 7 comes before 3. The reference is the
    // type's prefix joined to the name, as in AvatarSeven.
    EXPECT_THAT(locRead, ElementsAre(std::tuple("AvatarZero", ItemRarity::COMMON, true, false),
                                     std::tuple("AvatarSeven", ItemRarity::EPIC, true, false),
                                     std::tuple("AvatarThree", ItemRarity::LEGENDARY, false, true),
                                     std::tuple("AvatarFour", ItemRarity::RARE, false, false)));
    // Emptying the returned list must leave the catalogue as it was, with four avatars.
    locAvatars.clear();
    EXPECT_EQ(Items().GetCosmeticItems(CosmeticItemType::AVATAR).size(), 4);
    EXPECT_EQ(Items().GetCosmeticItemDataById(CosmeticItemType::AVATAR, 7), DataManager::Get().GetData<Avatar>(7));
    // The packaged emotes name avatars that this table lacks: each of them is a logged fault that costs only itself.
    EXPECT_THAT(TakeLog(),
                Contains(Truly([](const QString& parText) { return parText.contains("No avatar AvatarWayfarer"); })));
    EXPECT_TRUE(Items().GetCosmeticItems(CosmeticItemType::EMOTE).isEmpty());
}

TEST_F(CosmeticItemsTest, AnUnknownIdShowsItemZeroAndAnEmoteSaysItsLine) {
    StartGame();
    // Id 9999 gives the visual of item zero and one log entry, not null, so a caller always has
    // something to show.
    ItemVisualLayout* locVisual = Items().GetCosmeticItemInstanceById(CosmeticItemType::AVATAR, 9999);
    EXPECT_THAT(TakeLog(), ElementsAre("AVATAR model id 9999 does not exist"));
    ASSERT_NE(locVisual, nullptr);
    EXPECT_EQ(locVisual->GetItemData()->id, 0);
    // Made without a dock, so the test destroys the visual itself.
    engine::Destroy(locVisual);
    EXPECT_EQ(Items().GetMiniAvatar(1), "avatars/MiniAvatarTidewarden");
    // Here an unknown id gives an empty path and no fallback to item zero.
    EXPECT_EQ(Items().GetMiniAvatar(9999), "");

    // The cast gives null if the reference led to a visual of another kind, hence the assertion
    // before the bubble is read.
    auto* locEmote =
        qobject_cast<EmoteVisualLayout*>(Items().GetCosmeticItemInstanceByReference("EmoteWayfarerWellPlayed"));
    ASSERT_NE(locEmote, nullptr);
    EXPECT_EQ(locEmote->speechBubble->textComponent->Text(), "Well played.");
    engine::Destroy(locEmote);
}

} // namespace

namespace {

using BoardOrbs = test::BoardViewTest;

TEST_F(BoardOrbs, APickedOrbPutsItsBodyBehindTheAvatarAndItsGlassOverIt) {
    Begin();
    // Runs for both players' orbs, since each picks its own visual.
    for (const int locOrbId : {MY_ORB, HIS_ORB}) {
        SCOPED_TRACE(locOrbId);
        OrbLayout& locOrb = LookOf<OrbLayout>(locOrbId);
        auto* locVisual = qobject_cast<OrbVisualLayout*>(locOrb.orbVisualLayout.data());
        ASSERT_TRUE(locVisual);
        // The back part goes to the dock behind the avatar and the front part to the one over it,
        // so a swap of the two would hide the avatar or leave the glass behind it.
        EXPECT_EQ(locVisual->orbBackElement->parentItem(), locOrb.orbBackDock);
        EXPECT_EQ(locVisual->orbFrontElement->parentItem(), locOrb.orbFrontDock);
        // The orb's effects break the glass of the orb that was picked.
        EXPECT_EQ(locOrb.orbGlass, locVisual->orbGlass);
        EXPECT_EQ(locOrb.orbGlassBroken, locVisual->orbGlassBroken);
        // At the start the orb is whole: glass and base are active, and the broken glass waits
        // inactive.
        EXPECT_TRUE(engine::IsActiveSelf(locVisual->orbGlass));
        EXPECT_TRUE(engine::IsActiveSelf(locVisual->orbBase));
        EXPECT_FALSE(engine::IsActiveSelf(locVisual->orbGlassBroken));
    }
    Shot("board-orbs");
}

} // namespace
