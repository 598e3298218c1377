/*
 * Checks how cards are drawn and how they answer the mouse: full faces, cost rows, deck rows and
 * the zoom views. The fixture lays a stage over the running game, and tests create views on it,
 * change their card, mode or quantity, and read back texts, visibility and the log. Clicks that
 * would change a deck end in a recording panel, so a test can compare the calls and their order.
 */
#include "collection/card_face/CardLayout.h"
#include "collection/card_face/CardMiniLayout.h"
#include "collection/card_face/CardZoomLayout.h"
#include "collection/card_face/KeywordTooltips.h"
#include "data/cards/Card.h"
#include "data/cards/CardManager.h"
#include "data/localisation/LocalisationManager.h"
#include "data/records/Account.h"
#include "data/rooms/DeckRooms.h"
#include "data/store/DataManager.h"
#include "engine/resources/Resources.h"
#include "support/ClientTest.h"

using namespace Kestrom;
using namespace engine;
using namespace testing;
using Mode = CardLayout::DisplayMode;

namespace {

// Stands in for the deck panel. A test sets isCrafting and room to choose the situation a card
// finds itself in, then reads calls for what the card asked for.
struct RecordingDeckPanel : DeckPanel {
    bool IsCrafting() const override { return isCrafting; }
    void PickCraftCard(Card*) override { calls << "craft"; }
    DataRoomDeck* GetEditedDeckRoom() const override { return room; }
    int GetDeckSize() const override { return 30; }
    void DeckIn(Card*) override { calls << "in"; }
    void DeckOut(Card*) override { calls << "out"; }
    void ShowCardPreview(Card*, QPointF) override { calls << "preview"; }
    void HideCardPreview(Card*) override { calls << "hide"; }

    bool isCrafting = false;
    // Points at a deck owned by the test; null means that no deck is being edited.
    DataRoomDeck* room = nullptr;
    QStringList calls;
};

struct CardFaceTest : test::ClientTest {
    CardFaceTest() {
        StartGame();
        Wait(3);
        // The high z puts the stage above the game's own screen. The "table" behind the cards
        // gives the pointer a place to rest when it has to leave a card.
        stage = Create(R"(Item { anchors.fill: parent; z: 1000
            Backdrop {} Clickable { objectName: "table"; anchors.fill: parent } })");
        // Drops what starting the game logged, so that later checks for an empty log concern only
        // the test's own work.
        TakeLog();
    }

    // The plain and gold versions share an id and differ in the record type they are looked up by.
    static Card* Plain(qint64 parId) { return DataManager::Get().GetData<Card>(parId); }
    static Card* Gold(qint64 parId) { return DataManager::Get().GetData<GoldCard>(parId); }
    CardLayout& Face(Card* parCard, Mode parMode, QPointF parPlace = {60, 60}) {
        CardLayout& locFace = *CardLayout::Create(stage, parMode);
        locFace.setPosition(parPlace);
        locFace.SetData(parCard);
        // Gives the new face a frame before a test reads or clicks it.
        Frames(1);
        return locFace;
    }
    // Texts finds an item by name, so the item is lent the name "read" for the call. The name is
    // cleared afterwards, not restored: an object name given earlier is lost.
    QStringList TextsOf(QQuickItem* parItem) {
        parItem->setObjectName("read");
        const QStringList locTexts = Texts("read");
        parItem->setObjectName({});
        return locTexts;
    }

    QQuickItem* stage;
};

TEST_F(CardFaceTest, EveryCardHasItsPicturesAndItsTextsFitInBothLanguages) {
    CardLayout& locFace = Face(Plain(1), Mode::CARD_VIEWER);
    const QStringList locLines = Resources::Get().LoadText("sorbel_shortened")->split('\n', Qt::SkipEmptyParts);
    // An empty or cut list would let the loops below pass without checking anything.
    ASSERT_GT(locLines.size(), 120);
    for (const char* locLanguage : {"English", "French"}) {
        ApplicationManager::localisationManager->ChangeLanguage(locLanguage);
        for (const QString& locLine : locLines) {
            const qint64 locId = locLine.section(';', 0, 0).toLongLong();
            // English goes through the plain cards and French through the gold ones, covering both
            // kinds without four passes.
            locFace.SetData(locLanguage[0] == 'E' ? Plain(locId) : Gold(locId));
            // The returned pictures are not used; the calls are made for what they might report,
            // and the log must be empty at the end.
            CardManager::Get().GetTokenIllustationSprite(Plain(locId));
            CardManager::Get().GetMiniCardIllustationSprite(Plain(locId));
            for (Label* locLabel : {locFace.cardName, locFace.cardText, locFace.cardType}) {
                // The label has just received new text, and its content size has to be brought up
                // to date before it is compared.
                locLabel->forceLayout();
                // Besides fitting, the shown text may hold no braces, angle brackets or
                // backslashes, which would be placeholders or markup left unresolved.
                EXPECT_TRUE(locLabel->contentWidth() <= locLabel->width() &&
                            locLabel->contentHeight() <= locLabel->height() &&
                            !locLabel->ShownText().contains(QRegularExpression(R"([{}<>\\])")))
                    << locLabel->ShownText().toStdString();
            }
        }
    }
    EXPECT_THAT(TakeLog(), IsEmpty());
}

TEST_F(CardFaceTest, ShowsTheNumbersOfEachType) {
    const std::pair<int, QStringList> CASES[] = {
        {30, {"2", "5", "4", "6"}},      {17, {"3", "3"}}, {90, {"3", "X"}}, {23, {"0"}}, {301, {}},
        {114, {"1", "2", "5", "5", "4"}}};
    CardLayout& locFace = Face(Plain(1), Mode::HISTORY);
    for (const auto& [locId, locNumbers] : CASES) {
        locFace.SetData(Plain(locId));
        // Keeps only texts of a single digit or X, which leaves out names and descriptions. A card
        // such as 301 then yields an empty list.
        EXPECT_EQ(TextsOf(&locFace).filter(QRegularExpression("^[0-9X]$")), locNumbers) << locId;
    }
    EXPECT_THROW(locFace.SetData(DataManager::Get().DataNew<Account>(1)), Failure);
    // The refused record must not replace the card; the face still holds 114, the last one of the
    // table.
    EXPECT_EQ(locFace.GetCard(), Plain(114));
    // The modes run from 0 to 11, so 12 is the first value outside them.
    EXPECT_THROW(locFace.UdpateMode(Mode(12)), Failure);
}

TEST_F(CardFaceTest, CostsComeCheapestFirstAndChangedOnesStandOut) {
    // Quorin goes from 2 by -4 and is shown as 0, not -2; yellow has no cost of its own and
    // becomes 5. The row reads yellow 5, blue 1, green 3, quorin 0, which follows the costs before
    // the changes, with quorin last.
    struct Costs : CostContainer {
        const CostTable& GetCosts() const override { return costs; }
        CostTable GetCostModifiers() const override { return {{Currency::quorin, -4}, {Currency::yellow, 5}}; }
        CostTable costs{{Currency::quorin, 2}, {Currency::green, 3}, {Currency::blue, 1}};
    };
    CardCostLayout& locRow = *GetComponent<CardCostLayout>(Create("CardCosts { x: 60; y: 60 }", stage));
    // The second round must rebuild the same row instead of adding icons to the first.
    for (int locRound = 0; locRound < 2; ++locRound) {
        locRow.UpdateCardCost(Costs(), false);
        EXPECT_THAT(TextsOf(&locRow), ElementsAre("5", "1", "3", "0"));
    }
    // The alternate text marks just the changed currencies, here quorin and yellow.
    for (const CostLayout* locIcon : locRow.currencyPanel)
        EXPECT_EQ(locIcon->costAlternateText->isVisible(), Costs().GetCostModifiers().contains(locIcon->currency));
    // Only the lands that were asked for have icons.
    QStringList locMade;
    for (const CostPlace* locPlace : locRow.currencyPlaces)
        if (locPlace->Made())
            locMade << EnumName(locPlace->currency);
    EXPECT_THAT(locMade, ElementsAre("green", "blue", "yellow"));
}

TEST_F(CardFaceTest, InTheCollectionAClickAddsAnOwnedCopyOrPicksItForCrafting) {
    RecordingDeckPanel locPanel;
    DataRoomDeck locDeck("deck1");
    CardLayout& locFace = Face(Plain(16), Mode::COLLECTION);
    locFace.deckContentPanel = &locPanel;
    // Takes the recorded calls and leaves the list empty, so each check sees one click alone.
    const auto locClick = [&] {
        Do("click CardLayout");
        return std::exchange(locPanel.calls, {}).join(' ');
    };
    locPanel.room = &locDeck;
    EXPECT_TRUE(locFace.cardGrayMask->isVisible() && locFace.cardLifeGrayMask->isVisible());
    EXPECT_EQ(locClick(), "");
    locFace.SetQuantity(1);
    EXPECT_FALSE(locFace.cardGrayMask->isVisible());
    EXPECT_EQ(locClick(), "in");
    // An owned copy is not enough: without a deck being edited the click does nothing.
    locPanel.room = nullptr;
    EXPECT_EQ(locClick(), "");
    locPanel.room = &locDeck;
    // The deck now holds the only owned copy, so there is none left to add.
    locDeck.AddData(Plain(16), 1);
    EXPECT_EQ(locClick(), "");

    // Crafting takes over the click: the card is picked although no copy is owned and a deck is
    // still set. The ghost takes the place of the gray mask.
    locPanel.isCrafting = true;
    locFace.SetCraftMode(CraftMode::CARD);
    locFace.ghostGlowColor = QColor("#ff8800");
    locFace.SetQuantity(0);
    EXPECT_TRUE(locFace.cardGhostPanel->isVisible() && !locFace.cardGrayMask->isVisible());
    const auto* locOutline = locFace.findChild<QQuickItem*>("ghostOutline");
    ASSERT_TRUE(locOutline);
    EXPECT_EQ(locOutline->property("tint").value<QColor>(), QColor("#ff8800"))
        << "the ghost glows in the face's colour";
    EXPECT_EQ(locClick(), "craft");
}

TEST_F(CardFaceTest, OnlyTheCollectionZoomsAndOnlyPicksExplainOnHover) {
    CardLayout& locFace = Face(Plain(14), Mode::COLLECTION);
    auto* locZoom = GetComponent<CardZoomLayout>(Create("CardZoomView { z: 1 }", stage));
    locFace.cardZoomLayout = locZoom;
    locFace.setObjectName("face");
    for (int locIndex = 0; locIndex < 12; ++locIndex) {
        const Mode locMode = Mode(locIndex);
        SCOPED_TRACE(locIndex);
        locFace.UdpateMode(locMode);
        // Moving to the table first ends the previous round's hover, so the next line is a fresh
        // entry onto the face.
        Do("hover table");
        EXPECT_FALSE(locFace.tooltipPanel->isVisible());
        Do("hover face");
        // Relies on the order of the enum: ARENA_DRAFT and the modes after it explain on hover. A
        // mode added among them changes what this line demands.
        EXPECT_EQ(locFace.tooltipPanel->isVisible(), locMode >= Mode::ARENA_DRAFT);
        Do("rightclick face");
        ASSERT_EQ(locZoom->isVisible(), locMode == Mode::COLLECTION);
        if (locMode == Mode::COLLECTION) {
            EXPECT_THAT(TextsOf(locZoom), Contains("Stride 2\nCan move up to 2 cells in a straight line."));
            Shot("card_zoom");
            // Closes the zoom again, since the following modes expect it hidden and need the
            // pointer to reach the face.
            Do("click CardZoomLayout");
        }
    }
}

TEST_F(CardFaceTest, AFaceMakesOnlyTheBadgesThatItsModeShows) {
    // Without copies a collection card is gray; a card that nobody owns is new in a chest and in a reward.
    const std::pair<Mode, QStringList> CASES[] = {{Mode::COLLECTION, {"count", "gray", "power gray", "life gray"}},
                                                  {Mode::INGAME, {}},
                                                  {Mode::MULLIGAN, {}},
                                                  {Mode::HISTORY, {}},
                                                  {Mode::CARD_ZOOM, {}},
                                                  {Mode::MULTIPLE_CARDS_ZOOM, {"count"}},
                                                  {Mode::CARD_VIEWER, {}},
                                                  {Mode::CRAFT_CARD, {"count"}},
                                                  {Mode::DECK_CONTENT_CARD_PREVIEW, {}},
                                                  {Mode::ARENA_DRAFT, {}},
                                                  {Mode::CHEST_OPENING, {"new"}},
                                                  {Mode::LEVEL_UP_REWARD_DRAFT, {"new"}}};
    // A part's Made is null until something has caused it to be created, so this tells badges
    // never built from badges built and hidden. The order here is the order in which the table
    // above must name them.
    const auto locParts = [](const CardLayout& parFace) {
        return std::vector<std::pair<QString, const OnDemandLink*>>{
            {"count", &parFace.cardCountPanel},      {"owned", &parFace.ownedCardCountPanel},
            {"new", &parFace.newCardPanel},          {"ghost", &parFace.cardGhostPanel},
            {"gray", &parFace.cardGrayMask},         {"power gray", &parFace.cardPowerGrayMask},
            {"life gray", &parFace.cardLifeGrayMask}};
    };
    for (const auto& [locMode, locShown] : CASES) {
        // A new face for each mode, because a badge once made stays made and would be counted for
        // the next mode too.
        CardLayout& locFace = Face(Plain(14), locMode);
        QStringList locMade;
        for (const auto& [locName, locPart] : locParts(locFace))
            if (const QQuickItem* locItem = locPart->Made()) {
                locMade << locName;
                EXPECT_TRUE(locItem->isVisible()) << locName.toStdString();
            }
        EXPECT_EQ(locMade, locShown) << int(locMode);
        // Going into a match hides what was made, and makes nothing more.
        locFace.UdpateMode(Mode::INGAME);
        for (const auto& [locName, locPart] : locParts(locFace))
            EXPECT_TRUE(!locPart->Made() || !locPart->Made()->isVisible()) << locName.toStdString();
        Destroy(&locFace);
    }
    EXPECT_THAT(TakeLog(), IsEmpty());
}

TEST_F(CardFaceTest, AChestTellsNewCardsFromOwnedOnes) {
    DataManager::Get().GetCollection()->AddData(Plain(21), 1);
    CardLayout& locFace = Face(Plain(21), Mode::CHEST_OPENING);
    EXPECT_THAT(Texts("CardLayout"), Contains("New"));
    DataManager::Get().GetCollection()->AddData(Plain(21), 2);
    // The card is handed over again after the collection has changed; the face then tells the
    // number owned instead of calling the card new.
    locFace.SetData(Plain(21));
    Do("hover CardLayout");
    EXPECT_THAT(Texts("CardLayout"), AllOf(Contains("Owned: 2"), Not(Contains("New"))));
    EXPECT_FALSE(locFace.tooltipPanel->isVisible());
}

TEST_F(CardFaceTest, ADeckRowPreviewsRemovesAndCountsMissingCopies) {
    RecordingDeckPanel locPanel;
    auto& locRow = *GetComponent<CardMiniLayout>(Create("DeckRowCard { x: 50; y: 50 }", stage));
    locRow.deckContentPanel = &locPanel;
    locRow.SetData(Gold(22));
    locRow.SetOwnedOnTotalQuantity(1, 3);
    EXPECT_THAT(Texts("CardMiniLayout"), IsSupersetOf({"Land Ho!", "1/3"}));
    EXPECT_TRUE(locRow.cardsMissingBorderPanel->isVisible() && locRow.goldBorderPanel->isVisible());
    locRow.SetData(Plain(22));
    // Owning more than the deck needs is cut to the need: 5 of 3 reads "3/3", with no border for
    // missing copies.
    locRow.SetOwnedOnTotalQuantity(5, 3);
    EXPECT_THAT(Texts("CardMiniLayout"), Contains("3/3"));
    EXPECT_FALSE(locRow.cardsMissingBorderPanel->isVisible() || locRow.goldBorderPanel->isVisible());

    Do("click CardMiniLayout");
    // The custom action replaces the removal from the deck, so "out" is recorded for the first
    // click only.
    locRow.SetCustomOnClickAction([&](Card*) { locPanel.calls << "custom"; });
    Do("click CardMiniLayout");
    Do("hover table");
    // The preview comes once, as the pointer enters with the first click, and is not repeated by
    // the second, for which it has not left the row.
    EXPECT_THAT(locPanel.calls, ElementsAre("preview", "out", "custom", "hide"));
}

TEST_F(CardFaceTest, SeveralCardsReuseTheirFaces) {
    auto& locPanel = *GetComponent<MultipleCardsZoomLayout>(Create("MultipleCardsZoomView { visible: true }", stage));
    const QList<Item> locItems{{Plain(30), 2}, {Gold(82), 1}, {Plain(64), 3}};
    locPanel.SetData(locItems, true);
    Frames(2);
    Shot("card_zoom_several");
    locPanel.SetData(locItems.first(2), false);
    // Two faces are active for two cards, while the count that includes inactive ones stays at 3:
    // the spare face is kept for a longer list.
    EXPECT_EQ(GetComponentsInChildren<CardLayout>(&locPanel).size(), 2);
    EXPECT_EQ(GetComponentsInChildren<CardLayout>(&locPanel, true).size(), 3);
    // The order matters: the click that must do nothing comes first and leaves the panel open for
    // the one that closes it.
    for (const bool locIsInteractive : {false, true}) {
        locPanel.interactive = locIsInteractive;
        Do("click CardLayout");
        EXPECT_EQ(locPanel.isVisible(), !locIsInteractive);
    }
}

TEST_F(CardFaceTest, EveryKindOfFrameAndRowIsDrawn) {
    ApplicationManager::localisationManager->ChangeLanguage("French");
    const QList<Card*> locCards{Plain(30),  Plain(104), Gold(79),   Plain(57),  Plain(90), Plain(17),
                                Plain(118), Gold(61),   Plain(301), Plain(202), Plain(47), Plain(8)};
    for (int locIndex = 0; Card * locCard : locCards) {
        // Six faces to a line: index 7 stands at x 354, y 486. The last two are in collection mode
        // with no copies, the others in a match.
        CardLayout& locFace = Face(locCard, locIndex < 10 ? Mode::INGAME : Mode::COLLECTION,
                                   {40.0 + locIndex % 6 * 314, 36.0 + locIndex / 6 * 450});
        locFace.SetCraftMode(locIndex == 11 ? CraftMode::CARD : CraftMode::NONE);
        locFace.SetQuantity(0);
        SetActive(locFace.cardHighlightPanel, locIndex == 3);
        auto& locRow = *GetComponent<CardMiniLayout>(Create("DeckRowCard {}", stage));
        // Four rows to a line under the faces: index 5 stands at x 510, y 1012.
        locRow.setPosition({40.0 + locIndex % 4 * 470, 950.0 + locIndex / 4 * 62});
        locRow.SetData(locCard);
        // The index moves on only here, at its last use, so the lines above work with the same
        // value. Quantities repeat 0 to 3.
        locRow.SetQuantity(locIndex++ % 4);
    }
    Frames(3);
    Shot("card_faces");
    // The picture is there to be looked at; what the test itself decides is that drawing these
    // cards reported nothing.
    EXPECT_THAT(TakeLog(), IsEmpty());
}

} // namespace
