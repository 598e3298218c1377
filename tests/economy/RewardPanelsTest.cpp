/*
 * Drives the reward screens of a running client from outside: a test starts at home, feeds a
 * reward line, waits for the panel by its name, and reads texts, icons and visibility from the
 * items on screen. Pressing the next button and waiting for the layout to go ends one reward, and
 * the next may be fed only then, or its texts would be read together with the old ones. One test
 * goes round the panels and makes the small reward icons directly in a dock of its own. Several
 * tests finish by demanding an empty log, so an entry made along the way fails them even when the
 * screen looks right.
 */
#include "economy/rewards/RewardPanels.h"
#include "app/ApplicationManager.h"
#include "data/cards/Card.h"
#include "data/cards/CardManager.h"
#include "data/records/Account.h"
#include "data/store/DataManager.h"
#include "economy/cosmetics/ItemSelectionLayout.h"
#include "economy/cosmetics/ItemVisualLayout.h"
#include "economy/rewards/RewardInfoLayout.h"
#include "economy/rewards/RewardLayout.h"
#include "economy/rewards/RewardMessages.h"
#include "link/actions/Scheduler.h"
#include "modes/solo/ActLayout.h"
#include "support/ScreenTest.h"

namespace {

using namespace Kestrom;
using testing::Contains;
using testing::IsEmpty;

using RewardPanels = test::ScreenTest;

// Runs one table of reward lines through the same steps, with extra checks for the panels that
// hold more than an icon. A new kind of reward needs a row here with the target name of its panel
// and the texts that it shows.
TEST_F(RewardPanels, EveryRewardMessageShowsItsPanelWithItsIcon) {
    StartAtHome();
    // Sets the size of a full ticket. The fragment row depends on it: quantity 2 against this
    // value 4 reads "2 of 4".
    Feed("$sset|id:1|t:PROPERTY|dr:properties|key:fragmentsPerArenaTicket|value:4");
    const struct {
        // The line is fed with its source added at the end. An empty one marks the row whose
        // reward is queued as an action instead.
        QString line;
        QString panel;
        // These are compared with whole texts, not parts of them, so "50" does not match "50
        // coins".
        QStringList texts;
        // The panel's own kind when none.
        std::optional<RewardType> icon;
    } locCases[]{
        {"$coinReward|quantity:50", "coinReward", {"50"}},
        {"$gemReward|quantity:7", "gemReward", {"7"}},
        {"$dustReward|quantity:30", "dustReward", {"30"}},
        {"$goldMinerReward|quantity:3", "goldMinerReward", {"3"}},
        {"$miniChestReward|quantity:2", "miniChestReward", {"2"}},
        {"$arenaTicketReward|quantity:2", "arenaTicketReward", {"2 Riridud ticket(s)"}},
        {"$phantomArenaTicketReward|quantity:1", "phantomArenaTicketReward", {"1 phantom Riridud ticket(s)"}},
        {"$arenaPointReward|quantity:12", "arenaPointReward", {"12 Riridud point(s)"}},
        {"$arenaTicketFragmentReward|quantity:2", "arenaTicketFragmentReward", {"Ticket pieces gathered: 2 of 4"}},
        {"$chestReward|quantity:3|type:PINK", "chestReward", {"3 chest(s)"}, RewardType::PINK_CHEST},
        {"$cardReward|ids:[1, 1,2]", "cardReward", {"Hayfield Recruit", "Barnyard Bully"}},
        {"$goldCardReward|ids:[3]", "goldCardReward", {"Toll Road Pikeman"}},
        {"$avatarReward|modelId:1", "avatarReward", {"Tidewarden"}},
        {"$orbReward|modelId:1", "orbReward", {"Amber Orb"}},
        {"$cardBackReward|modelId:2", "cardBackReward", {"Grove"}},
        {"$wellReward|modelId:1", "wellReward", {"Coral Well"}},
        {"$bundleReward|marketId:5", "bundleReward", {"The whole archipelago"}},
        {"$featureReward|featureId:1", "featureReward", {"Ranked matches are open to you"}},
        {"$featureReward|featureId:4", "featureReward", {"You have completed every quest of this pack"}},
        {"$featureReward|featureId:7", "featureReward", {"Something new is open to you"}},
        {"$actReward|actId:10", "actReward", {"A new act of the campaign opens", "The Saltmarsh"}},
        {"", "blueprintReward", {"A reward", "Siege of the Pass"}},
    };
    // The rows share one session, so each must leave the screen empty for the row after it.
    for (const auto& locCase : locCases) {
        SCOPED_TRACE(locCase.line.toStdString());
        // The end of a match makes the blueprint reward itself.
        if (locCase.line.isEmpty())
            ApplicationManager::scheduler->QueueAction(
                MakeAction<BlueprintReward>({"BlueprintReward", "blueprintName:BLUEPRINT_08", "source:empty"}));
        else
            Feed(locCase.line + "|source:victory");
        // The panel's name is also the key for the cast further down, so it must be the target
        // name of the panel itself and not of one of its children.
        Do("await " + locCase.panel);
        for (const QString& locText : locCase.texts)
            EXPECT_THAT(Texts("RewardLayout"), Contains(locText));
        // A reference such as "WellCoral" is a name for the tables, not for the player.
        static const QRegularExpression REFERENCE("^[A-Z][a-z]+[A-Z][A-Za-z]*$");
        // The pattern wants a capital, small letters and a second capital with no space between:
        // "WellCoral" matches and fails the test, while "Amber Orb" and "Grove" pass.
        for (const QString& locText : Texts("RewardLayout"))
            EXPECT_FALSE(REFERENCE.match(locText).hasMatch()) << locText.toStdString();
        // The cast gives null both when the target is missing and when it is of another type. The
        // assertion stops the test there, before the icon is used.
        const auto* locPanel = qobject_cast<EntryRewardLayout*>(drive::FindTarget(locCase.panel));
        ASSERT_TRUE(locPanel && locPanel->icon) << "The panel has the icon of its kind";
        // The chest row is the one with an icon of its own: its type PINK must give PINK_CHEST. In
        // the other rows the optional is empty and the panel's reward type is expected.
        EXPECT_EQ(locPanel->icon->GetRewardType(), locCase.icon.value_or(locPanel->rewardType));
        EXPECT_TRUE(locPanel->icon->isVisible());
        // The casts from here on choose extra checks by the type of the panel. For the other
        // panels they give null and the block is skipped.
        if (const auto* locBundlePanel = qobject_cast<const BundleRewardLayout*>(locPanel)) {
            EXPECT_EQ(locBundlePanel->bundleImage->name, "market/CoreSet");
            EXPECT_TRUE(locBundlePanel->bundleImage->isVisible());
        }
        if (const auto* locItemPanel = qobject_cast<const CosmeticItemRewardLayout*>(locPanel)) {
            // The item stands in the frame of its pickers, which makes its visual on a later frame.
            Frames(2);
            // The assertions go from the outside in, as each pointer is used to reach the next
            // one.
            ASSERT_TRUE(locItemPanel->itemSelectionLayout);
            const ItemVisualLayout* locVisual = locItemPanel->itemSelectionLayout->GetItemVisualLayout();
            ASSERT_TRUE(locVisual && locVisual->GetItemData());
            // Compares the type of the item that was made with the type its frame was set up for,
            // so an orb shown in the frame of an avatar would fail.
            EXPECT_EQ(locVisual->GetItemData()->GetCosmeticType(),
                      locItemPanel->itemSelectionLayout->GetCosmeticItemType());
        }
        if (const auto* locActPanel = qobject_cast<const ActRewardLayout*>(locPanel)) {
            // The act is shown by its own tile, cover and all, without the button that would start it.
            ASSERT_TRUE(locActPanel->actLayout);
            EXPECT_TRUE(locActPanel->actLayout->isVisible());
            // The 10 is the actId of the fed line, which shows that the tile was filled from the
            // message.
            EXPECT_EQ(locActPanel->actLayout->GetQuestModelId(), 10);
            EXPECT_FALSE(locActPanel->actLayout->illustration->nameRead().isEmpty());
            EXPECT_FALSE(locActPanel->actLayout->startButton->isVisible());
        }
        Wait(1.2);
        Shot(locCase.panel);
        Do("click rewardNextButton");
        // Without this wait the next row could find the old layout still there and read its texts.
        Do("gone RewardLayout");
    }
    // Checked once after the loop, so an entry logged by an earlier row also fails here, outside
    // that row's trace.
    EXPECT_THAT(TakeLog(), IsEmpty());
}

// The feature with id 2 has no panel, unlike the ids 1, 4 and 7 in the table above. Its effects
// are read from the account and from the flag of the running round.
TEST_F(RewardPanels, AFeatureRewardThatEndsThePrologueShowsNothingAndSendsThePlayerHome) {
    StartAtHome();
    Feed("$featureReward|featureId:2|source:quest");
    // A panel does not have to appear on the very next frame. Looking too early would make its
    // absence prove nothing.
    Frames(10);
    EXPECT_FALSE(IsShown("RewardLayout"));
    EXPECT_TRUE(You().hasJustFinishedThePrologue);
    EXPECT_FALSE(ApplicationManager::hackLastReward) << "It still closes the round of rewards";
}

// The ids 2, 1, 2 must become two faces: card 2 first with two copies, then card 1 with one.
// Sorting by id would turn the order round, and a face for each id would break the counts.
TEST_F(RewardPanels, ACardRewardCountsTheCopiesOfEachCardInTheOrderTheyCame) {
    StartAtHome();
    Feed("$cardReward|ids:[2,1,2]|source:victory");
    Do("await cardReward");
    const QStringList locTexts = Texts("cardReward");
    const auto locBully = locTexts.indexOf("Barnyard Bully");
    const auto locRecruit = locTexts.indexOf("Hayfield Recruit");
    // A missing name gives -1. Both are checked before they serve as start positions, where a
    // negative number would count from the end of the list.
    ASSERT_GE(locBully, 0);
    ASSERT_GE(locRecruit, 0);
    EXPECT_LT(locBully, locRecruit);
    // Each face shows its copies before "/".
    EXPECT_EQ(locTexts.value(locTexts.indexOf("/", locBully) - 1), "2");
    // The search starts at the card's name, so it finds the first "/" after it, and the text just
    // before that is the count. Without a "/" the index becomes -2, for which value() gives an
    // empty string and the check fails without a crash.
    EXPECT_EQ(locTexts.value(locTexts.indexOf("/", locRecruit) - 1), "1");
}

// These icons are made without a panel, so the strings they take can be tried directly, malformed
// ones included.
TEST_F(RewardPanels, TheIconsOfChestsAndCardsReadTheirValues) {
    StartAtHome();
    // Each icon below needs a parent item with a size, and this one serves them all.
    QQuickItem* locDock = Create("import QtQuick\nItem { width: 96; height: 96 }");
    const struct {
        QString value;
        bool showsCount;
    } locChests[]{{"1", false}, {"3", true}, {"", false}, {"many", false}};
    // The count is shown only for a number above one. "1", an empty value and "many" each leave a
    // chest without a number.
    for (const auto& locCase : locChests) {
        SCOPED_TRACE(locCase.value.toStdString());
        auto* locIcon =
            qobject_cast<RewardInfoGenericLayout*>(RewardInfoLayout::Create(RewardType::BLUE_CHEST, locDock));
        ASSERT_TRUE(locIcon);
        locIcon->Initialise(locCase.value);
        Frames(1);
        EXPECT_EQ(locIcon->countText->isVisible(), locCase.showsCount);
        if (locCase.showsCount) {
            EXPECT_EQ(locIcon->countText->Text(), locCase.value);
        }
    }
    // A coin icon uses the same layout class but shows its value as it stands, even when it is no
    // number.
    auto* locGeneric = qobject_cast<RewardInfoGenericLayout*>(RewardInfoLayout::Create(RewardType::COIN, locDock));
    ASSERT_TRUE(locGeneric);
    locGeneric->Initialise("a lot");
    EXPECT_EQ(locGeneric->countText->Text(), "a lot");

    auto* locCard = qobject_cast<RewardInfoCardLayout*>(RewardInfoLayout::Create(RewardType::CARD, locDock));
    ASSERT_TRUE(locCard);
    // The icon has room for one card. With "2|3" it keeps card 2 and logs a complaint, which is
    // why this test expects a log entry.
    locCard->Initialise("2|3");
    EXPECT_TRUE(TakeLog().join('\n').contains("Too many cards in Quest reward"));
    EXPECT_EQ(locCard->cardImage->name,
              CardManager::Get().GetTokenIllustationSprite(DataManager::Get().GetData<Card>(2)));

    auto* locAvatar =
        qobject_cast<RewardInfoCosmeticItemLayout*>(RewardInfoLayout::Create(RewardType::AVATAR, locDock));
    ASSERT_TRUE(locAvatar);
    // Initialising twice without a frame between them is the hard case: the first item must not
    // stay in the dock beside the second.
    locAvatar->Initialise("AvatarTidewarden");
    locAvatar->Initialise("AvatarWayfarer");
    Frames(2);
    ASSERT_TRUE(locAvatar->itemVisualLayout);
    EXPECT_EQ(locAvatar->itemVisualLayout->GetItemData()->reference, "AvatarWayfarer");
    EXPECT_EQ(engine::ChildrenOf(locAvatar->itemDock).size(), 1) << "Only the second item is shown";
}

} // namespace

namespace {

TEST_F(RewardPanels, TheLargestPanelsFitOnASmallScreen) {
    // The screen size is set before the client starts, so the layouts are built for it from the
    // beginning.
    UseSmallScreen();
    StartAtHome();
    for (const char* locLine :
         {"$cardReward|ids:[1,2,3]|source:victory", "$chestReward|quantity:2|type:BLUE|source:quest",
          "$orbReward|modelId:2|source:victory"}) {
        Feed(locLine);
        Do("await rewardNextButton");
        Wait(1.2);
        // The rectangle is mapped to the scene because the button's own coordinates know nothing
        // of the offsets and scales of its parents. The limit of 1080 is in scene units.
        const QRectF locButton = drive::ItemOf(drive::FindTarget("rewardNextButton"))->mapRectToScene({0, 0, 360, 1});
        EXPECT_LE(locButton.bottom(), 1080) << locLine;
        // Takes the first field and drops its "$", so "$cardReward|ids:[1,2,3]" gives
        // "small-cardReward".
        Shot(QString("small-") + QString(locLine).section('|', 0, 0).mid(1));
        Do("click rewardNextButton");
        Do("gone RewardLayout");
    }
    EXPECT_THAT(TakeLog(), IsEmpty());
}

} // namespace
