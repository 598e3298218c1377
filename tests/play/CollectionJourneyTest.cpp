#include "app/screens/GameStateManager.h"
#include "collection/blueprints/BlueprintLayouts.h"
#include "collection/browser/CollectionLayout.h"
#include "collection/card_face/CardMiniLayout.h"
#include "collection/crafting/CraftLayouts.h"
#include "collection/editor/DeckContentLayout.h"
#include "collection/editor/DeckMiniListLayout.h"
#include "data/records/Account.h"
#include "data/records/Deck.h"
#include "data/rooms/DeckRooms.h"
#include "data/store/DataManager.h"
#include "engine/text/Label.h"
#include "standin/wire/Line.h"
#include "support/JourneyTest.h"
#include "ui/kit/Clickable.h"
#include "ui/kit/ScrollView.h"
#include "ui/widgets/QuorinButtonDock.h"

#include <QJsonObject>

namespace {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

// These ids are the keys of the account's collection, gold collection and saved decks, so they
// must match the server's card data. The tests pair them with card names typed as text, and the
// two have to agree.
constexpr qint64 HAYFIELD_RECRUIT = 1;
constexpr qint64 BARNYARD_BULLY = 2;
constexpr qint64 HARVEST_GRIFFIN = 14;

/// In both arrangements: the desktop, and a small screen.
class CollectionJourney : public test::JourneyTest, public testing::WithParamInterface<bool> {
protected:
    // GoogleTest runs the constructor before the test body, so the screen size is settled before
    // any sign-in.
    CollectionJourney() {
        if (GetParam())
            UseSmallScreen();
    }
    // Signs in anew on each call, so a test can call it again to see what survives a restart or to
    // get out of a match. On the small screen the collection button sits behind the mobile menu,
    // which has to be opened first.
    void OpenCollection() {
        SignIn();
        if (GetParam())
            Do("click TopBarLayout.mobileMenuButton");
        Do("click TopBarLayout.collectionButton");
        AwaitState("CollectionState");
    }
    // Looks the layout up on every call instead of keeping it, because tests leave the screen and
    // sign in again between uses.
    Kestrom::CollectionLayout& Screen() { return Find<Kestrom::CollectionLayout>(); }
    // Walks the grid's cells rather than the drawn faces, so cards scrolled out of view are listed
    // too.
    QStringList ShownCards() {
        QStringList locNames;
        for (const Kestrom::ProxyLayout* locCell : Screen().cardCollectionPanel->GetCells())
            locNames.append(locCell->GetCard()->referenceName);
        return locNames;
    }
    // The same walk as ShownCards, but it yields the records, for checks on colour, cost, rarity
    // or type. The pointers are borrowed from the cells.
    QList<Kestrom::Card*> ShownRecords() {
        QList<Kestrom::Card*> locCards;
        for (const Kestrom::ProxyLayout* locCell : Screen().cardCollectionPanel->GetCells())
            locCards.append(locCell->GetCard());
        return locCards;
    }
    // The inner JSON object is a copy, so it has to be written back after the change; altering the
    // copy alone would leave the account as it was. The count replaces an earlier one instead of
    // adding to it. Both callers use this before they sign in.
    void GiveGold(qint64 parCardId, int parCount) {
        QJsonObject locGold = AccountOf("Maren").extra["goldCollection"].toObject();
        locGold[QString::number(parCardId)] = parCount;
        AccountOf("Maren").extra["goldCollection"] = locGold;
    }
    // This is the client's own figure, so polling it waits until the outcome of a trade has
    // reached the client, not just the server.
    int Dust() { return Kestrom::DataManager::Get().GetYouAccount()->dusts; }
    // The prompt comes up in response to an earlier step, so its button is awaited before it is
    // clicked. The pause afterwards lets the answer take effect before the next step.
    void Answer(const QString& parButton) {
        Do("await PromptPanelLayout." + parButton);
        Do("click PromptPanelLayout." + parButton);
        Wait(0.5);
    }
};

TEST_P(CollectionJourney, TabsCostsAndSearchNarrowTheGridAndAnEmptyTabOffersTheShop) {
    // Leaves no owned card for the yellow tab, which is opened at the end of this test. A card of
    // another colour that lists yellow among its lands is emptied as well. Counts are set to 0
    // instead of entries being removed, which also keeps the iterator valid.
    for (auto locEntry = AccountOf("Maren").collection.begin(); locEntry != AccountOf("Maren").collection.end();
         ++locEntry)
        if (server.cards.byId[locEntry.key()].color == "yellow" ||
            server.cards.byId[locEntry.key()].lands.contains("yellow"))
            locEntry.value() = 0;
    OpenCollection();
    const QStringList locHuman = ShownCards();
    ASSERT_THAT(locHuman, Contains("Hayfield Recruit"));
    // The first row is whole below the grid's edge, cost badges included.
    const QQuickItem* locScroll = Screen().cardCollectionPanel->cardScrollPanel.data();
    int locFaces = 0;
    for (const Kestrom::ProxyLayout* locCell : Screen().cardCollectionPanel->GetCells()) {
        // A cell out of view has no face yet.
        if (!locCell->GetContent())
            continue;
        // The badge's rectangle is converted to the scroll panel's coordinates, where 0 is the
        // panel's top edge. A negative top would mean that the badge is cut off.
        const QQuickItem* locBadge = locCell->GetContent()->cardCostLayout;
        EXPECT_GE(locBadge->mapRectToItem(locScroll, locBadge->boundingRect()).top(), 0)
            << locCell->GetCard()->referenceName.toStdString();
        ++locFaces;
    }
    // Without this count the loop would also pass if no cell had a face.
    EXPECT_GT(locFaces, 0);

    Do("click tabGreen");
    EXPECT_THAT(ShownRecords(), Each(testing::Truly([](const Kestrom::Card* parCard) {
                    return parCard->GetColors().contains(Kestrom::CardColor::green);
                })));
    // The tab shown takes no click, yet it is drawn chosen (lit edge), not switched off (grey edge).
    const auto locEdge = [](const QString& parTab) {
        const QQuickItem* locFace = drive::ItemOf(drive::FindTarget(parTab))->findChild<QQuickItem*>("toggleFace");
        return engine::Require(locFace, "face").property("edgeTop").value<QColor>().name();
    };
    // The last click left the pointer on tabGreen, so it is moved away before the edge colours are
    // read.
    Do("hover searchField");
    EXPECT_EQ(locEdge("tabGreen"), QColor("#8eeaff").name());
    EXPECT_EQ(locEdge("tabBlue"), QColor("#fbe7a6").name());
    Do("click cost3");
    const QList<Kestrom::Card*> locThree = ShownRecords();
    // An empty result would let the loop below pass without checking a single card.
    ASSERT_FALSE(locThree.isEmpty());
    for (const Kestrom::Card* locCard : locThree)
        EXPECT_EQ(locCard->GetCosts().value(Kestrom::Currency::quorin), 3) << locCard->referenceName.toStdString();
    // A second click on the same cost lifts that filter, so the searches below are not held to
    // cost 3. The green tab stays chosen until tabYellow is clicked.
    Do("click cost3");
    Fill("searchField", "rare creature");
    Wait(0.2);
    for (const Kestrom::Card* locCard : ShownRecords())
        EXPECT_TRUE(locCard->rarity == Kestrom::ItemRarity::RARE && locCard->type == Kestrom::CardType::CREATURE)
            << locCard->referenceName.toStdString();
    Fill("searchField", "fern");
    Wait(0.2);
    EXPECT_THAT(ShownCards(), Each(QString("Fern Fox")));
    // Search words narrow together: "fern" alone finds Fern Fox, but with "legendary" added no
    // card meets both.
    Fill("searchField", "legendary fern");
    Wait(0.2);
    EXPECT_THAT(ShownCards(), IsEmpty());
    EXPECT_TRUE(IsShown("CardCollectionLayout.noSearchResultPanel"));
    Fill("searchField", "fern");
    Wait(1);
    Do("rightclick CardLayout");
    Do("await CardZoomLayout");
    EXPECT_TRUE(IsShown("CardZoomLayout")) << "a right click zooms";
    Wait(0.5);
    Shot(QString(GetParam() ? "small-" : "") + "journey-collection-zoom");
    EXPECT_THAT(Texts("CardZoomLayout"), Contains("Arrival\nHappens when this enters play."))
        << "with the keyword's tooltip";
    Do("click CardZoomLayout");
    Do("gone CardZoomLayout");
    Fill("searchField", "");

    Do("click tabYellow");
    Do("await marketShortcut");
    Shot(QString(GetParam() ? "small-" : "") + "journey-collection-shop");
    EXPECT_THAT(ShownCards(), IsEmpty());
    Do("click shopButton");
    AwaitState("ShopState");
    EXPECT_THAT(TakeLog(), IsEmpty());
}

TEST_P(CollectionJourney, ADeckIsMadeFilledNamedSavedReopenedAndDeleted) {
    GiveGold(HAYFIELD_RECRUIT, 1);
    OpenCollection();
    // Deck counts are compared with this figure, one more after saving and the same again after
    // deleting, so the test does not depend on how many decks the account starts with.
    const int locDecksBefore = int(AccountOf("Maren").decks.size());
    Do("click createDeckButton");
    Do("await BlueprintSelectionLayout");
    // The chooser stands below the top bar's buttons.
    const QQuickItem* locFriends = drive::ItemOf(drive::FindTarget("TopBarLayout.reducedFriendsButton"));
    const QQuickItem* locFrame = drive::ItemOf(drive::FindTarget("chooserFrame"));
    EXPECT_GE(locFrame->mapToScene({0, 0}).y(), locFriends->mapToScene({0, locFriends->height()}).y());
    Do("click emptyDeckButton");
    Do("await DeckContentLayout");
    // The save button need not be usable as soon as the editor appears, so it is polled.
    Until([&] { return bool(Screen().saveDeckButton->interactable); });
    ASSERT_EQ(Received("createDeck").size(), 1);
    // An empty deck tells how to fill it, until its first card.
    EXPECT_TRUE(IsShown("emptyDeckHint"));

    // The limit of three copies holds across the gold toggle. Three recruits go in with the toggle
    // switched, then it is switched back and a fourth is tried. The refusal comes before anything
    // is sent, which is why the server still counts three deckIn commands.
    Do("click goldToggle");
    for (int locCopy = 0; locCopy < 3; ++locCopy)
        Do("click text:\"Hayfield Recruit\"");
    EXPECT_FALSE(IsShown("emptyDeckHint"));
    Do("click goldToggle");
    Wait(0.5);
    Do("click text:\"Hayfield Recruit\"");
    AwaitText("A deck holds at most 3 copies of a card.");
    Shot(QString(GetParam() ? "small-" : "") + "journey-deck-fourth-copy");
    EXPECT_EQ(Received("deckIn").size(), 3) << "the fourth copy is refused";
    // Nine more cards at three copies each make 27, and with the three recruits the deck reaches
    // 30.
    for (const char* locName : {"Barnyard Bully", "Toll Road Pikeman", "Gatehouse Guard", "Hedgerow Archer", "Dusk Owl",
                                "Post Rider", "Plough Ox", "Wandering Mapmaker", "Field Medic"}) {
        Fill("searchField", locName);
        Wait(0.2);
        // CardLayout names no particular card, so the grid must be down to the wanted one before
        // it is clicked.
        ASSERT_EQ(ShownCards(), QStringList{locName});
        for (int locCopy = 0; locCopy < 3; ++locCopy)
            Do("click CardLayout");
    }
    EXPECT_EQ(Screen().deckContentLayout->GetCurrentDeckSize(), 30);
    // The box takes no character beyond its limit, and shows its count while it has the keyboard.
    Fill("deckNameBox", "Hay Wagon of the Long Road");
    // The typed name has 26 characters, of which the first 20 are kept.
    EXPECT_EQ(Screen().deckContentLayout->GetName(), "Hay Wagon of the Lon");
    EXPECT_THAT(Texts("deckNameBox"), Contains("20/20"));
    Fill("deckNameBox", "Hay Wagon");
    Do("click saveDeckButton");
    Do("await DeckMiniListLayout");
    ASSERT_EQ(Received("nameDeck").size(), 1);
    EXPECT_EQ(Received("nameDeck")[0].Text("name"), "Hay Wagon");
    ASSERT_EQ(AccountOf("Maren").decks.size(), locDecksBefore + 1);
    // Taken by value, so the id and name stay usable while the account's deck list changes later
    // in the test. Using last() relies on a new deck being added at the end of the list.
    const standin::Deck locSaved = AccountOf("Maren").decks.last();
    EXPECT_EQ(locSaved.name, "Hay Wagon");
    EXPECT_EQ(locSaved.cards.value(HAYFIELD_RECRUIT), 3);
    EXPECT_EQ(locSaved.cards.value(BARNYARD_BULLY), 3);

    OpenCollection();
    Do("click text:\"Hay Wagon\"");
    Do("await DeckContentLayout");
    Wait(0.5);
    EXPECT_EQ(Screen().deckContentLayout->GetCurrentDeckSize(), 30) << "reopened after a restart";
    EXPECT_EQ(Received("editDeck").last().Number("deckId"), locSaved.id);
    // A late number for some other new deck must leave this one alone.
    server.SendTo(AccountOf("Maren").id, standin::Line("$confirmDeck", standin::Named("deckId", 777)));
    // No visible change is expected, so there is nothing to poll for. The fixed wait gives the
    // message time to arrive before the id is compared.
    Wait(1);
    EXPECT_EQ(Screen().GetEditedDeck()->id, locSaved.id);

    // Taking out one card, 30 to 29, makes the unsaved change that the back button must ask about.
    // Cancelling stays in the editor; confirming leaves it and sends cancelDeck.
    Do("click DeckRowCard");
    EXPECT_EQ(Screen().deckContentLayout->GetCurrentDeckSize(), 29);
    Do("click TopBarLayout.reducedBackButton");
    Answer("cancelButton");
    EXPECT_TRUE(IsShown("DeckContentLayout")) << "going back with changes asks first";
    Do("click TopBarLayout.reducedBackButton");
    Answer("okButton");
    Do("await DeckMiniListLayout");
    EXPECT_EQ(Received("cancelDeck").size(), 1);
    EXPECT_EQ(AccountOf("Maren").decks.last().cards.value(HAYFIELD_RECRUIT), 3) << "the server kept the saved deck";

    // Played: picked on deck selection, it is the deck that the match is dealt from.
    Do("click TopBarLayout.reducedBackButton");
    AwaitState("HomeState");
    if (GetParam())
        Do("click TopBarLayout.mobileMenuButton");
    Do("click TopBarLayout.playButton");
    AwaitState("PlayMenuState");
    Do("click battleButton");
    AwaitState("DeckSelectionState");
    Do("click \"deck:Hay Wagon\"");
    // The pick is awaited on the server's account, so the search does not start before the server
    // knows which deck to deal from.
    Until([&] { return AccountOf("Maren").Number("pickedDeckId") == locSaved.id; });
    Do("click searchButton");
    AwaitState("IngameState");
    Wait(2);
    Shot(QString(GetParam() ? "small-" : "") + "journey-deck-played");

    OpenCollection();
    Kestrom::DeckMiniLayout* locHayWagon = Screen().deckMiniListLayout->GetDeckMiniLayout(locSaved.id);
    // Each deck in the list has its own delete button, so this one gets a unique name that the
    // click can find.
    locHayWagon->deleteButton->setObjectName("hayWagonDelete");
    Do("click hayWagonDelete");
    Answer("okButton");
    EXPECT_EQ(Received("deleteDeck").size(), 1);
    EXPECT_EQ(AccountOf("Maren").decks.size(), locDecksBefore);
    EXPECT_FALSE(IsShown("text:\"Hay Wagon\""));
    EXPECT_THAT(TakeLog(), IsEmpty());
}

TEST_P(CollectionJourney, ANewDeckSavedOnLeavingBeforeItsNumberCameIsFiledUnderThatNumber) {
    // The server is slow to number the deck.
    server.On("createDeck", [](standin::Connection&, standin::Account&, const standin::Command&) {});
    OpenCollection();
    Do("click createDeckButton");
    Do("await BlueprintSelectionLayout");
    Do("click emptyDeckButton");
    Do("await DeckContentLayout");
    Fill("searchField", "Hayfield Recruit");
    Wait(0.2);
    Do("click CardLayout");
    Do("click CardLayout");
    Fill("deckNameBox", "Slow Post");
    // Another screen is asked for while the deck is being edited, as an accepted invitation does.
    Kestrom::GameStateManager::Get().HandleMessage(Kestrom::MessageType::GO_TO_HOME);
    Do("await PromptPanelLayout.okButton");
    Shot(QString(GetParam() ? "small-" : "") + "journey-deck-save-first");
    // Confirming here saves the deck and then lets the requested screen change go ahead. In the
    // back button's prompt, confirming drops the changes instead.
    Answer("okButton");
    AwaitState("HomeState");
    EXPECT_EQ(Received("saveDeck").size(), 1);
    // The number arrives only now, when the editor has been left and saveDeck already sent. The
    // client still has to file the deck under 4242, both in the data store and in the list of
    // decks.
    server.SendTo(AccountOf("Maren").id, standin::Line("$confirmDeck", standin::Named("deckId", 4242)));
    Wait(1);
    Kestrom::DataManager& locStore = Kestrom::DataManager::Get();
    EXPECT_FALSE(locStore.GetData<Kestrom::Deck>(-1)) << "nothing is filed under -1";
    const Kestrom::Deck* locFiled = locStore.GetData<Kestrom::Deck>(4242);
    // Asserted because the pointer is dereferenced below. The two clicks on the recruit account
    // for the expected size of 2.
    ASSERT_TRUE(locFiled);
    EXPECT_EQ(locFiled->dataRoomDeck->GetSize(), 2);
    EXPECT_TRUE(locStore.GetDecks()->Contains(4242));

    if (GetParam())
        Do("click TopBarLayout.mobileMenuButton");
    Do("click TopBarLayout.collectionButton");
    AwaitState("CollectionState");
    Shot(QString(GetParam() ? "small-" : "") + "journey-deck-filed-late");
    EXPECT_EQ(locFiled->name, "Slow Post");
    Do("click text:\"Slow Post\"");
    Do("await DeckContentLayout");
    EXPECT_EQ(Received("editDeck").last().Number("deckId"), 4242) << "it is edited as any other deck";
    EXPECT_TRUE(Screen().saveDeckButton->interactable);
    EXPECT_THAT(TakeLog(), IsEmpty());
}

TEST_P(CollectionJourney, CraftingAndDisenchantingMoveDustAndCopiesByTheAmountsShown) {
    // With three copies kept, five bullies leave two extra. At 5 dust each, the button offers +10.
    AccountOf("Maren").collection[BARNYARD_BULLY] = 5;
    OpenCollection();
    Do("click craftModeButton");
    Do("await CraftCommonLayout");
    EXPECT_THAT(Texts("disenchantAllButton"), ElementsAre("Disenchant extra copies: +10"));

    // Later totals are measured from this one. Crafting the griffin costs 400, disenchanting it
    // returns 100, which leaves the total 300 down, and the two extra bullies bring 10 more, which
    // leaves it 290 down.
    const int locDust = Dust();
    Fill("searchField", "griffin");
    Wait(1);
    Do("click text:\"Harvest Griffin\"");
    EXPECT_THAT(Texts("craftValue"), ElementsAre("-400"));
    EXPECT_THAT(Texts("disenchantValue"), ElementsAre("+100"));
    // The two clicks must follow each other without a pause, so that the second falls within the
    // first one's animation. Had both counted, the total would drop by 800 instead of 400.
    Do("click craftButton");
    Do("click craftButton");
    Wait(2);
    Until([&] { return Dust() == locDust - 400; });
    EXPECT_EQ(Received("craftCard").size(), 1) << "a second click during the animation is ignored";
    EXPECT_EQ(AccountOf("Maren").collection.value(HARVEST_GRIFFIN), 2);
    EXPECT_THAT(Texts("dustCount"), ElementsAre(QString::number(locDust - 400)));
    Shot(QString(GetParam() ? "small-" : "") + "journey-craft");

    Do("click disenchantButton");
    Wait(0.5);
    // The prompt is answered only if it appears, so the test holds whether or not this trade asks
    // for confirmation.
    if (IsShown("PromptPanelLayout.okButton"))
        Answer("okButton");
    Wait(2);
    Until([&] { return Dust() == locDust - 300; });
    EXPECT_EQ(AccountOf("Maren").collection.value(HARVEST_GRIFFIN), 1);

    Do("click disenchantAllButton");
    Until([&] { return Dust() == locDust - 290; });
    // The bulk trade stops at three copies, and with nothing left in excess its button goes
    // inactive.
    EXPECT_EQ(AccountOf("Maren").collection.value(BARNYARD_BULLY), 3);
    Wait(0.5);
    EXPECT_FALSE(Find<Kestrom::CraftCommonLayout>().craftCardPanel->disenchantAllCardInExcessButton->interactable);
    EXPECT_THAT(TakeLog(), IsEmpty());
}

TEST_P(CollectionJourney, LeavingCraftModeDuringAnAnimationCancelsTheTradeAndLeavesTheButtonsWorking) {
    AccountOf("Maren").collection[BARNYARD_BULLY] = 5;
    OpenCollection();
    Do("click craftModeButton");
    Do("await craftCardBack");
    EXPECT_TRUE(IsShown("CardBackVisualLayout")) << "the player's card back, while no card is picked";
    Shot(QString(GetParam() ? "small-" : "") + "journey-craft-card-back");
    const int locDust = Dust();
    Fill("searchField", "griffin");
    Wait(1);
    Do("click text:\"Harvest Griffin\"");
    Do("gone craftCardBack");
    Do("click craftButton");
    // Clicked straight after craftButton, because the craft command is sent only once the
    // animation has run. The wait that follows gives a command that was not cancelled time to show
    // up.
    Do("click craftDoneButton");
    Wait(2);
    EXPECT_THAT(Received("craftCard"), IsEmpty()) << "the trade stopped with its animation";
    EXPECT_EQ(Dust(), locDust);

    // Opens craft mode itself, so craft mode must be closed when this is called. The search comes
    // first so that the named card is in the grid to be clicked.
    const auto locPick = [&](const QString& parSearch, const QString& parName) {
        Do("click craftModeButton");
        Fill("searchField", parSearch);
        Wait(1);
        Do("click text:\"" + parName + "\"");
    };
    locPick("griffin", "Harvest Griffin");
    // The trade that was cancelled above is now left to finish, which shows that the button still
    // works after the interruption.
    Do("click craftButton");
    Until([&] { return Dust() == locDust - 400; });
    Do("click exitCraftModeButton");

    locPick("bully", "Barnyard Bully");
    Do("click disenchantButton");
    Do("click exitCraftModeButton");
    Wait(2);
    EXPECT_THAT(Received("disenchantCard"), IsEmpty());
    locPick("bully", "Barnyard Bully");
    Do("click disenchantButton");
    // One bully returns 5 dust, so the total goes from 400 down to 395 down. Four copies remain,
    // so the bulk trade has a single extra one to take, which brings it to 390 down.
    Until([&] { return Dust() == locDust - 395; });
    Do("click disenchantAllButton");
    Until([&] { return AccountOf("Maren").collection.value(BARNYARD_BULLY) == 3; });
    EXPECT_EQ(Dust(), locDust - 390);
    EXPECT_THAT(TakeLog(), IsEmpty());
}

TEST_P(CollectionJourney, ABlueprintShowsWhatIsOwnedHasItsMissingCardsCraftedAndBecomesADeck) {
    AccountOf("Maren").collection[HARVEST_GRIFFIN] = 0;
    // With no plain griffin and one gold one, a recipe that asks for two is exactly one copy
    // short.
    GiveGold(HARVEST_GRIFFIN, 1);
    OpenCollection();
    Do("click createDeckButton");
    Do("await BlueprintSelectionLayout");
    Wait(0.5);
    Shot(QString(GetParam() ? "small-" : "") + "journey-blueprint-chooser");
    const auto& locTiles = Find<Kestrom::BlueprintSelectionLayout>().GetItems();
    ASSERT_EQ(locTiles.size(), 9);
    EXPECT_EQ(locTiles.first()->GetBlueprint()->GetReferenceName(), "BLUEPRINT_01");
    EXPECT_TRUE(locTiles.last()->GetBlueprint()->IsLocked()) << "level 20 is above Maren's";
    EXPECT_FALSE(locTiles.first()->GetBlueprint()->IsLocked());
    // A reference to the blueprint itself, not a copy, so the later IsNew check sees the change
    // made by opening the tile.
    const Kestrom::Blueprint& locFirst = *locTiles.first()->GetBlueprint();
    EXPECT_TRUE(locFirst.IsNew());

    // The tiles' buttons are told apart by names set here. The same name is clicked again each
    // time the chooser is reopened further down.
    locTiles.first()->interactionButton->setObjectName("firstBlueprint");
    Do("click firstBlueprint");
    AwaitState("BlueprintEditionState");
    Kestrom::BlueprintEditionLayout& locScreen = Find<Kestrom::BlueprintEditionLayout>();
    Wait(0.5);
    EXPECT_FALSE(locFirst.IsNew()) << "opening a tile marks it seen";
    Do("click otherBlueprintButton");
    Do("await BlueprintSelectionLayout");
    Find<Kestrom::BlueprintSelectionLayout>().GetItems()[1]->interactionButton->setObjectName("secondBlueprint");
    Do("click secondBlueprint");
    Do("gone BlueprintSelectionLayout");
    EXPECT_EQ(locScreen.GetBlueprint()->GetReferenceName(), "BLUEPRINT_02");
    EXPECT_EQ(State(), "BlueprintEditionState") << "another blueprint, on the same screen";
    Do("click TopBarLayout.reducedBackButton");
    AwaitState("CollectionState");
    Do("click createDeckButton");
    Do("click firstBlueprint");
    AwaitState("BlueprintEditionState");
    Wait(0.5);
    Shot(QString(GetParam() ? "small-" : "") + "journey-blueprint");
    // Each row is compared with the one before it, so the index starts at 1 to keep locIndex - 1
    // in range. The detour to the second blueprint comes first, so that rows left over from it
    // would show up as a wrong order.
    const auto& locRecipe = locScreen.GetBlueprint()->GetCardlist();
    for (qsizetype locIndex = 1; locIndex < locRecipe.size(); ++locIndex)
        EXPECT_LT(locScreen.deckContentLayout->GetRow(locRecipe[locIndex - 1].first)->y(),
                  locScreen.deckContentLayout->GetRow(locRecipe[locIndex].first)->y())
            << "rows in the recipe's order, also after another blueprint";
    auto* locGriffin = Kestrom::DataManager::Get().GetData<Kestrom::Card>(HARVEST_GRIFFIN);
    // Finds the row again on each call, so the same check serves before and after the craft.
    const auto locRowText = [&] { return locScreen.deckContentLayout->GetRow(locGriffin)->cardCount->ShownText(); };
    EXPECT_EQ(locRowText(), "1/2") << "the gold copy counts";
    // A phone's rows are a finger high: the griffin's is scrolled into sight, as a player would.
    const auto locShowGriffin = [&] {
        locScreen.deckContentLayout->cardsScrollPanel->ScrollToEnd();
        Wait(0.2);
    };
    // Left during its animation, a craft is not made, and the panel still crafts when the screen is back.
    locShowGriffin();
    Do("click text:\"Harvest Griffin\"");
    Do("click craftButton");
    Do("click TopBarLayout.reducedBackButton");
    AwaitState("CollectionState");
    EXPECT_THAT(Received("craftCard"), IsEmpty());
    Do("click createDeckButton");
    Do("click firstBlueprint");
    AwaitState("BlueprintEditionState");
    Wait(0.5);
    locShowGriffin();
    Do("click text:\"Harvest Griffin\"");
    Do("click craftButton");
    Wait(2);
    // This count covers the plain copies alone and goes from 0 to 1. The row adds the gold copy to
    // it, which gives 2/2.
    Until([&] { return Kestrom::DataManager::Get().GetCollection()->GetItem(locGriffin).count == 1; });
    Wait(0.2);
    EXPECT_EQ(locRowText(), "2/2") << "gold copies count after a change too";
    EXPECT_FALSE(locScreen.craftLayout->craftCardPanel->craftCardButton->interactable) << "the need is met";

    Do("click createBlueprintDeckButton");
    AwaitState("CollectionState");
    Do("await DeckContentLayout");
    ASSERT_EQ(Received("deckIns").size(), 1);
    // All cards go to the server in one command, as ids joined by semicolons. A gold and a plain
    // copy share the same id, so the griffin's has to occur twice.
    const QStringList locIds = Received("deckIns")[0].Text("cardIds").split(';');
    EXPECT_EQ(locIds.count(QString::number(HARVEST_GRIFFIN)), 2) << "one gold, one plain";
    Until([&] { return bool(Screen().saveDeckButton->interactable); });
    Do("click saveDeckButton");
    Do("await DeckMiniListLayout");
    // The test types no name, so the deck must have been given this one when it was made from the
    // blueprint.
    EXPECT_EQ(AccountOf("Maren").decks.last().name, "Hedgerow Muster");
    EXPECT_EQ(AccountOf("Maren").decks.last().cards.value(HARVEST_GRIFFIN), 2);
    EXPECT_THAT(TakeLog(), IsEmpty());
}

// Bool() supplies false and true, so each test runs once per arrangement. The function turns the
// value into a readable suffix, which must be unique within the suite.
INSTANTIATE_TEST_SUITE_P(Arrangements, CollectionJourney, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& parInfo) {
                             return parInfo.param ? "SmallScreen" : "Desktop";
                         });

} // namespace
