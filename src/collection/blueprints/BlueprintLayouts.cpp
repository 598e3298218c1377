/*
 * Shows blueprints on three levels: a summary, a chooser of tiles, and a screen that sets one
 * recipe against the player's collection. The chooser fills its tiles once from
 * `BlueprintManager`; a click on an unlocked tile either refills the edition screen when that
 * state is current or asks the state manager to go there. The edition screen follows the
 * collection's add and remove signals while enabled, so totals, rows and crafting keep up with
 * what is owned. Creating a deck builds it locally from owned copies, sends it to the server, then
 * opens it for editing.
 */
#include "collection/blueprints/BlueprintLayouts.h"

#include "app/screens/GameStateManager.h"
#include "app/screens/QuorinSceneManager.h"
#include "app/screens/states/CollectionStates.h"
#include "collection/browser/CollectionLayout.h"
#include "collection/browser/CollectionSceneLayout.h"
#include "collection/card_face/CardZoomLayout.h"
#include "collection/crafting/CraftLayouts.h"
#include "collection/editor/DeckContentLayout.h"
#include "data/cards/Card.h"
#include "data/localisation/Localise.h"
#include "data/records/Account.h"
#include "data/rooms/DeckRooms.h"
#include "data/store/DataManager.h"
#include "engine/picture/Sprite.h"
#include "engine/text/Format.h"
#include "engine/text/Label.h"
#include "link/net/WorldNetworkManager.h"
#include "ui/kit/Clickable.h"
#include "ui/kit/ScrollView.h"
#include "ui/widgets/QuorinButtonDock.h"

using namespace engine;

namespace Kestrom {
namespace {

DataRoomCollection& Collection() {
    // Dereferenced without a check, so the collection must exist before any of these layouts
    // counts cards.
    return *DataManager::Get().GetCollection();
}

} // namespace

void BlueprintLayout::Initialise(const Blueprint* parBlueprint) {
    blueprint = parBlueprint;
    // The call is virtual: on a tile it runs the tile's version, which adds lock state and
    // progress to the summary.
    UpdateFields();
}

// Refreshes on each enable, since ownership and lock state may have changed while the node was
// hidden. Before `Initialise` there is no blueprint and nothing to fill.
void BlueprintLayout::OnEnable() {
    if (blueprint)
        UpdateFields();
}

void BlueprintLayout::UpdateFields() {
    if (!blueprint)
        return;
    nameText->SetText(blueprint->GetLocalisedName());
    // The description label is optional, whereas the name, picture and average are required by
    // every layout that uses this class.
    if (descriptionText)
        descriptionText->SetText(blueprint->GetLocalisedDescription());
    illustration->name = blueprint->GetImageSprite();
    quorinAverageText->SetText(Format("{0:F1}", blueprint->GetQuorinAverage()));
    engine::SetActive(landCostNeutralPanel, false);
    const QList<CardColor>& locColors = blueprint->GetColors();
    engine::SetActive(landCostGreenPanel, locColors.contains(CardColor::green));
    engine::SetActive(landCostBluePanel, locColors.contains(CardColor::blue));
    engine::SetActive(landCostRedPanel, locColors.contains(CardColor::red));
    engine::SetActive(landCostYellowPanel, locColors.contains(CardColor::yellow));
}

void BlueprintItemLayout::OnCreate() {
    Subscribe(interactionButton, &Clickable::onClick, this, &BlueprintItemLayout::OnItemClicked);
}

// Extends the summary with one of two looks. A locked tile shows what unlocks it and stops there;
// an unlocked one becomes clickable and shows its progress and its "new" marker.
void BlueprintItemLayout::UpdateFields() {
    if (!blueprint)
        return;
    BlueprintLayout::UpdateFields();
    // Runs after the base version on purpose: it replaces the description just written there with
    // the name.
    if (descriptionText)
        descriptionText->SetText(blueprint->GetLocalisedName());
    // Everything that depends on state is reset first, because the same tile is filled again on
    // each enable. Without this, a tile unlocked in the meantime would keep its lock panels.
    engine::SetActive(nameText, false);
    engine::SetActive(completionProgressPanel, false);
    engine::SetActive(indicatorNew, false);
    engine::SetActive(indicatorFull, false);
    engine::SetActive(lockedPanel, false);
    engine::SetActive(lockedImage, false);
    interactionButton->interactable = false;
    engine::SetActive(lockRequirementText, true);
    engine::SetActive(lockRequirementParameter, true);
    if (blueprint->IsLocked()) {
        engine::SetActive(lockedPanel, true);
        engine::SetActive(lockedImage, true);
        // A quest name decides the wording. With one, the level label is hidden as it has nothing
        // to show; with none, the requirement is taken to be a level.
        if (!blueprint->GetRequirementQuestName().isEmpty()) {
            lockRequirementText->SetText(Localise("BLUEPRINT_REQUIREMENT_QUEST"));
            engine::SetActive(lockRequirementParameter, false);
        } else {
            lockRequirementText->SetText(Localise("BLUEPRINT_REQUIREMENT_LEVEL"));
            lockRequirementParameter->SetText(QString::number(blueprint->GetRequirementLevel()));
        }
        return;
    }
    interactionButton->interactable = true;
    engine::SetActive(nameText, true);
    engine::SetActive(completionProgressPanel, true);
    int locOwned = 0;
    // Copies beyond the recipe's need do not count: a card needed twice and owned five times adds
    // 2, so spares of one card cannot hide the lack of another.
    for (const auto& [locCard, locNeeded] : blueprint->GetCardlist())
        locOwned += std::min(Collection().GetCollectionQuantity(locCard, true), locNeeded);
    completionText->SetText(FormatInvariant("{0}/{1}", locOwned, Deck::DECK_SIZE));
    engine::SetActive(indicatorNew, blueprint->IsNew());
}

void BlueprintItemLayout::OnItemClicked() {
    if (!blueprint || blueprint->IsLocked())
        return;
    // The manager is told first, so a later refresh of this tile reads the blueprint as seen; the
    // marker is then hidden at once without refilling the tile.
    BlueprintManager::Get().MarkAsSeen({blueprint});
    engine::SetActive(indicatorNew, false);
    GameStateManager& locStates = GameStateManager::Get();
    // When the edition screen is already current there is no state to enter, so the open screen is
    // refilled in place, which also closes its chooser. If that screen cannot be found, the click
    // only marks the blueprint as seen.
    if (locStates.IsCurrentState<BlueprintEditionState>()) {
        auto* locRoot =
            QuorinSceneManager::Get().GetSceneLayout<CollectionSceneLayout>(SceneLayout::SceneType::COLLECTION);
        if (auto* locScreen =
                locRoot ? qobject_cast<BlueprintEditionLayout*>(locRoot->GetBlueprintEditionLayout()) : nullptr)
            locScreen->Initialise(blueprint);
        return;
    }
    // The name is stored before the message is sent, so that it is already there when the state
    // changes.
    locStates.SetSelectedBlueprint(blueprint->GetReferenceName());
    locStates.HandleMessage(MessageType::GO_TO_BLUEPRINT_EDITION);
}

void BlueprintSelectionLayout::OnCreate() {
    QList<const Blueprint*> locBlueprints = BlueprintManager::Get().GetBlueprints();
    // Sorts a local list of pointers, leaving the manager's own order alone. Blueprints with an
    // equal order value stay in the sequence the manager gave.
    std::ranges::stable_sort(locBlueprints, [](const Blueprint* parX, const Blueprint* parY) {
        return Blueprint::CompareBlueprint(*parX, *parY) < 0;
    });
    for (const Blueprint* locBlueprint : locBlueprints) {
        auto* locTile = Instantiate<BlueprintItemLayout>(tileTemplate, blueprintsDock);
        blueprintItems.append(locTile);
        locTile->Initialise(locBlueprint);
    }
    createDeckButton->AddClickListener(this, &BlueprintSelectionLayout::OnCreateDeckButton);
    Subscribe(backgroundCloseButton, &Clickable::onClick, this, &BlueprintSelectionLayout::Hide);
}

void BlueprintSelectionLayout::OnEnable() {
    // The view is sent to its start one frame after the chooser is enabled, not during the
    // enabling itself.
    StartRoutine([this]() -> Routine {
        co_await NextFrame{};
        if (scrollbar)
            scrollbar->ScrollToStart();
    });
}

void BlueprintSelectionLayout::OnCreateDeckButton() {
    Hide();
    // The collection screen is held by a guarded pointer and may be unset or gone; the button then
    // only closes the chooser.
    if (collectionLayout)
        collectionLayout->CreateDeck();
}

void BlueprintEditionLayout::OnCreate() {
    createDeckButton->AddClickListener(this, &BlueprintEditionLayout::OnCreateDeckButton);
    chooseOtherBlueprintButton->AddClickListener(this, &BlueprintEditionLayout::OnChooseAnOtherBlueprintButton);
    deckContentLayout->cardZoomLayout = cardZoomLayout;
    engine::SetActive(deckContentLayout->deckInfoPanel, false);
    engine::SetActive(craftLayout->craftCardPanel->disenchantPanel, false);
    craftLayout->craftCardPanel->ShowDonePanel(false);
    Subscribe(craftLayout->craftCardPanel.data(), &CraftCardLayout::onCraftClicked, this,
              &BlueprintEditionLayout::CraftButtonClicked);
    engine::SetActive(blueprintSelectionLayout, false);
}

void BlueprintEditionLayout::OnEnable() {
    const auto locFollow = [this](const Kestrom::Item& parItem) { CollectionUpdated(&parItem); };
    // Tied to the enabled state, as are the tiles' refreshes: a hidden screen does not recount for
    // each card that comes or goes.
    WhileEnabled(Subscribe(&Collection(), &ItemRoom::onAddItem, this, locFollow));
    WhileEnabled(Subscribe(&Collection(), &ItemRoom::onRemoveItem, this, locFollow));
    engine::SetActive(craftLayout, Require(DataManager::Get().GetYouAccount(), "account").HasAccessToCrafting());
}

// Counts plain and gold copies together, which is the measure used for rows, totals and the craft
// button alike.
int BlueprintEditionLayout::Owned(const Card* parCard) const {
    return Collection().GetCollectionQuantity(parCard, true);
}

// Refills the whole screen for a blueprint. A null one is recorded but leaves the display as it
// was, and the other methods then do nothing or treat the recipe as empty.
void BlueprintEditionLayout::Initialise(const Blueprint* parBlueprint) {
    blueprint = parBlueprint;
    if (!blueprint)
        return;
    blueprintLayout->Initialise(blueprint);
    if (deckContentLayout->statPanel)
        deckContentLayout->statPanel->Initialise();
    deckContentLayout->InitialiseDeck(nullptr);
    // Drops the selected card, which belonged to the previous recipe.
    craftLayout->UpdateCard(std::nullopt);
    engine::SetActive(blueprintSelectionLayout, false);
    for (const auto& [locCard, locNeeded] : blueprint->GetCardlist())
        deckContentLayout->AddBlueprintCard(locCard, std::min(Owned(locCard), locNeeded), locNeeded,
                                            [this](Card* parCard) { OnCardPicked(parCard); });
    // The rows have just been built with their counts, so null is passed to refresh the totals
    // alone.
    CollectionUpdated(nullptr);
}

// Recounts the totals and, when an item is given, the row of that card. With two of A needed and
// five owned, and three of B needed and one owned, the totals are 2 + 1 = 3 out of 5.
void BlueprintEditionLayout::CollectionUpdated(const Kestrom::Item* parItem) {
    if (!blueprint)
        return;
    int locOwned = 0;
    int locNeeded = 0;
    for (const auto& [locCard, locQuantity] : blueprint->GetCardlist()) {
        locOwned += std::min(Owned(locCard), locQuantity);
        locNeeded += locQuantity;
    }
    if (deckContentLayout->statPanel) {
        deckContentLayout->statPanel->UpdateCardCountText(locOwned, locNeeded);
        deckContentLayout->statPanel->SetActive(true);
    }
    if (!parItem || !parItem->card)
        return;
    // A row stands for the card's id, so its gold copies count as well as the plain ones.
    for (const auto& [locCard, locQuantity] : blueprint->GetCardlist())
        if (locCard->id == parItem->card->id)
            deckContentLayout->SetBlueprintCardQuantity(locCard, Owned(locCard), locQuantity);
}

void BlueprintEditionLayout::OnCardPicked(Card* parCard) {
    craftLayout->UpdateCard(Kestrom::Item{parCard, Owned(parCard)});
    UpdateCraftButtonInteractability(parCard);
}

void BlueprintEditionLayout::UpdateCraftButtonInteractability(const Card* parCard) {
    // Without a blueprint the need is 0, which no owned count is below, so crafting is off.
    UpdateCraftButtonInteractability(blueprint ? blueprint->GetQuantity(parCard) : 0, Owned(parCard));
}

void BlueprintEditionLayout::UpdateCraftButtonInteractability(int parBlueprintQuantity, int parCollectionQuantity) {
    // Crafting is offered only up to the recipe's need: with two needed, owning one allows it and
    // owning two does not.
    craftLayout->craftCardPanel->SetCanCraft(parCollectionQuantity < parBlueprintQuantity);
}

void BlueprintEditionLayout::CraftButtonClicked() {
    const std::optional<Kestrom::Item>& locSelected = craftLayout->GetSelectedCardItem();
    if (!locSelected || !blueprint)
        return;
    const Card* locCard = locSelected->card;
    // The selected card may be the gold variant, while the recipe is asked about the plain card,
    // so the plain one is fetched by the shared id.
    const Card* locPlain = DataManager::Get().GetData<Card>(locCard->id);
    // The added 1 stands for the copy being crafted by this click. With three needed and one
    // owned, 2 < 3 leaves the button on; with two owned, 3 < 3 turns it off.
    craftLayout->craftCardPanel->SetCanCraft(Owned(locCard) + 1 < blueprint->GetQuantity(locPlain));
}

// Makes a deck from the copies the player really owns, so it may hold fewer cards than the recipe.
// It is filled locally first, then sent, then opened.
void BlueprintEditionLayout::OnCreateDeckButton() {
    if (!blueprint)
        return;
    DataManager& locStore = DataManager::Get();
    auto* locDeck = new Deck(-1);
    // Parented to the application manager, not to this screen, so the deck outlives the change of
    // state below.
    locDeck->setParent(ApplicationManager::applicationManager);
    locDeck->name = blueprint->GetLocalisedName().left(DataManager::MAX_DECK_NAME_SIZE);
    QStringList locCardIds;
    for (const auto& [locCard, locNeeded] : blueprint->GetCardlist()) {
        int locAdded = 0;
        // Gold copies are taken first and plain ones fill what is left. With three needed, two
        // gold and two plain owned, the deck gets two gold and one plain. A card without one of
        // the variants skips it.
        for (Card* locVariant :
             {static_cast<Card*>(locStore.GetData<GoldCard>(locCard->id)), locStore.GetData<Card>(locCard->id)}) {
            if (!locVariant)
                continue;
            const int locOwned = Collection().GetItem(locVariant).count;
            for (int locCopy = 0; locCopy < locOwned && locAdded < locNeeded; ++locCopy, ++locAdded) {
                locDeck->dataRoomDeck->AddData(locVariant, 1);
                // One entry per copy, so two copies of id 12 and one of id 40 are sent as
                // "12;12;40".
                locCardIds.append(QString::number(locVariant->id));
            }
        }
    }
    WorldNetworkManager& locWorld = Require(ApplicationManager::worldNetworkManager, "world connection");
    // Parameters are appended before the command they go with, and the deck is created before
    // cards are put into it.
    locWorld.AppendParameter("name", locDeck->name);
    locWorld.SendCommand("createDeck");
    // A player who owns none of the cards still gets a deck, an empty one, and no insert command
    // is sent.
    if (!locCardIds.isEmpty()) {
        locWorld.AppendParameter("cardIds", locCardIds.join(';'));
        locWorld.SendCommand("deckIns");
    }
    // The deck is selected before the message, so that the collection screen has it when the state
    // changes.
    GameStateManager::Get().SetDeckSelectedForEdition(locDeck);
    GameStateManager::Get().HandleMessage(MessageType::GO_TO_COLLECTION);
}

void BlueprintEditionLayout::OnChooseAnOtherBlueprintButton() {
    engine::SetActive(blueprintSelectionLayout->rightColumnPanel, false);
    engine::SetActive(blueprintSelectionLayout, true);
}

void BlueprintEditionLayout::OnBackButton() {
    GameStateManager::Get().HandleMessage(MessageType::GO_BACK);
}

} // namespace Kestrom
