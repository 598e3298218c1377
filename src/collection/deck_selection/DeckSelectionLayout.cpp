/*
 * Lists the decks that suit the current mode as tiles, tracks the picked one and keeps the play
 * and tournament buttons in step. Initialise sets gameMode, from which the deck room, the
 * remembered pick and the visible panels follow, and it runs again when a search mode button is
 * pressed. A click on a tile passes through OnPickDeck and PickDeck to ConfirmPickDeck, except in
 * the tournament lobby, where it ends in a request to the server. Tiles stay in deckLayouts
 * between runs and are reused by deck id.
 */
#include "collection/deck_selection/DeckSelectionLayout.h"

#include "app/ApplicationManager.h"
#include "app/screens/GameStateManager.h"
#include "app/screens/QuorinSceneManager.h"
#include "collection/browser/CollectionLayout.h"
#include "collection/browser/CollectionSceneLayout.h"
#include "data/LocalPlayerPrefs.h"
#include "data/localisation/Localise.h"
#include "data/records/Account.h"
#include "data/rooms/DeckRooms.h"
#include "data/store/DataManager.h"
#include "link/net/WorldNetworkManager.h"
#include "modes/matchmaking/PlayButton.h"
#include "modes/ranked/MedalLayout.h"
#include "ui/GuiManager.h"
#include "ui/dialogs/DialogManager.h"

namespace Kestrom {
namespace {

Account& You() {
    return engine::Require(DataManager::Get().GetYouAccount(), "account");
}

DataRoomTournamentDecks& TournamentDecks() {
    return *DataManager::Get().GetRoom<DataRoomTournamentDecks>(DataManager::DATAROOM_NAME_ID_TOURNAMENT_DECKS);
}

WorldNetworkManager& World() {
    return engine::Require(ApplicationManager::worldNetworkManager, "world connection");
}

} // namespace

void DeckSelectionLayout::OnCreate() {
    engine::Subscribe(rankedModeButton, &Clickable::onClick, this, &DeckSelectionLayout::OnRankedModeButton);
    engine::Subscribe(casualModeButton, &Clickable::onClick, this, &DeckSelectionLayout::OnCasualModeButton);
    engine::Subscribe(practiceModeButton, &Clickable::onClick, this, &DeckSelectionLayout::OnPracticeModeButton);
    tournamentSignUpButton->AddClickListener(this, &DeckSelectionLayout::OnTournamentDeckSignUpButton);
    tournamentDiscardDecksButton->AddClickListener(this, &DeckSelectionLayout::OnTournamentDiscardDecksButton);
    engine::SetActive(tournamentModePanel, false);
    engine::SetActive(constructedModePanel, false);
    // The room can report a pick while this screen is hidden or in another mode, so both are
    // tested before a tile or button is touched.
    engine::Subscribe(&TournamentDecks(), &DataRoomTournamentDecks::onDeckPicked, this,
                      [this](qint64 parDeckId, bool parIsPicked) {
                          if (!IsActiveAndEnabled() || gameMode != GameMode::TOURNAMENT_SIGNUP)
                              return;
                          SetIsTournamentPickedDeck(parDeckId, parIsPicked);
                          UpdateTournamentButtons(TournamentDecks().Size());
                      });
}

void DeckSelectionLayout::OnEnable() {
    GameStateManager::Get().RegisterPlayButton(constructedPlayButton, GameMode::CONSTRUCTED);
}

void DeckSelectionLayout::OnDisable() {
    gameMode = GameMode::NONE;
    GameStateManager& locStates = GameStateManager::Get();
    // Another button may have been registered for this mode in the meantime, so the entry is
    // removed only if it is still this screen's own.
    if (locStates.GetPlayButton(GameMode::CONSTRUCTED) == constructedPlayButton)
        locStates.UnregisterPlayButton(GameMode::CONSTRUCTED);
}

DataRoomDecks* DeckSelectionLayout::GetDataRoomDecks() const {
    return DataManager::Get().GetDecks();
}

DataRoomDecks* DeckSelectionLayout::GetDecksDataRoom() const {
    // Sign-up uses two lists: the ordinary decks to choose from while tournamentId is 0, and the
    // tournament decks once it is set. The lobby uses the tournament decks in either case.
    if (gameMode == GameMode::TOURNAMENT_LOBBY ||
        (gameMode == GameMode::TOURNAMENT_SIGNUP && IsSignedUpForTournament()))
        return &TournamentDecks();
    return GetDataRoomDecks();
}

bool DeckSelectionLayout::IsSignedUpForTournament() {
    return You().tournamentId != 0;
}

void DeckSelectionLayout::Initialise(GameMode parGameMode) {
    usedDeckCount = 0;
    // Old tiles are hidden and detached but not destroyed, so decks that the new mode does not
    // list vanish and the others get their tile back in AddDeckLayout.
    for (DeckLayout* locTile : std::as_const(deckLayouts))
        if (locTile) {
            engine::SetActive(locTile, false);
            locTile->setParentItem(nullptr);
        }
    // Has to be set before GetDecksDataRoom is called, which chooses the room by it.
    gameMode = parGameMode;
    for (Deck* locDeck : GetDecksDataRoom()->GetDatas())
        if (!locDeck->isHidden) {
            AddDeckLayout(locDeck);
            ++usedDeckCount;
        }

    GameStateManager& locStates = GameStateManager::Get();
    if (gameMode == GameMode::CONSTRUCTED) {
        // Only a stored 1 means ranked. The button of the mode in force is switched off: with 1
        // stored, ranked cannot be pressed, while casual and practice can.
        const bool locIsRanked = LocalPlayerPrefs::GetInt(IS_IN_RANKED_MODE_ID) == 1;
        modeText = Localise(locIsRanked ? "SEARCH_MODE_RANKED_BUTTON_TEXT" : "SEARCH_MODE_CASUAL_BUTTON_TEXT");
        locStates.SetSearchRankedMode(locIsRanked ? RankedMode::COMPETITIVE : RankedMode::CASUAL);
        ShowSearchModes(!locIsRanked, locIsRanked, true);
    } else if (gameMode == GameMode::PRACTICE) {
        modeText = Localise("PRACTICE_BUTTON_TEXT");
        ShowSearchModes(true, true, false);
    } else {
        engine::SetActive(constructedModePanel, false);
    }

    // Hidden decks are not counted, so a player who has nothing but hidden decks gets the prompt
    // too. Confirming it leads to the collection, the one mode that skips it.
    if (gameMode != GameMode::COLLECTION && usedDeckCount == 0)
        GuiManager::Get().GetDialogManager()->ShowOkPrompt("NO_DECK_FOUND", {this, &OnNoDeckFoundPromptConfirmed});
    for (DeckLayout* locTile : std::as_const(deckLayouts)) {
        if (!locTile || !locTile->GetDeckData())
            continue;
        const Deck& locDeck = *locTile->GetDeckData();
        // Outside the collection, a tile can be clicked only if its deck is complete. An
        // incomplete one with 12 cards shows 12, a slash and DECK_SIZE.
        const bool locIsSelectable = gameMode == GameMode::COLLECTION || locDeck.IsComplete();
        locTile->selectButton->interactable = locIsSelectable;
        engine::SetActive(locTile->incompleteDeckPanel, !locIsSelectable);
        if (!locIsSelectable)
            locTile->incompleteDeckText =
                engine::FormatInvariant("{0}/{1}", locDeck.dataRoomDeck->GetSize(), Deck::DECK_SIZE);
    }

    SetButtonsMode(gameMode);
    tournamentSignUpButton->interactable = !IsSignedUpForTournament();
    tournamentDiscardDecksButton->interactable = !IsSignedUpForTournament();
    // GetPickedDeck may just have stored a replacement pick. ConfirmPickDeck then finds the id
    // unchanged and sends nothing more, but it still highlights the tile and enables the play
    // buttons. Without a pick, as after a tournament sign-up, they stay off.
    if (Deck* locPicked = GetPickedDeck())
        ConfirmPickDeck(locPicked);
    else
        DisableButtons();
    // The tiles were attached in this same call, so scrolling is put off until the next frame. The
    // panel is tested after the wait because it may be gone by then.
    StartRoutine([this]() -> engine::Routine {
        co_await engine::NextFrame{};
        if (decksScrollPanel)
            decksScrollPanel->ScrollToStart();
    });
}

void DeckSelectionLayout::ShowSearchModes(bool parIsRankedOn, bool parIsCasualOn, bool parIsPracticeOn) {
    engine::SetActive(constructedModePanel, true);
    rankedModeButton->interactable = parIsRankedOn;
    casualModeButton->interactable = parIsCasualOn;
    practiceModeButton->interactable = parIsPracticeOn;
    if (medalLayout)
        medalLayout->SetData(&You());
}

void DeckSelectionLayout::AddDeckLayout(Deck* parDeck) {
    // The lookup adds an empty entry for a new id, and a QPointer turns empty when its tile is
    // destroyed, so both cases reach the creation below. The click is subscribed only there; doing
    // it for a reused tile would report one click twice.
    QPointer<DeckLayout>& locTile = deckLayouts[parDeck->id];
    if (!locTile) {
        locTile = engine::Instantiate<DeckLayout>(deckLayoutTemplate, decksScrollPanel->content);
        engine::Require(locTile.data(), "deck tile");
        engine::Subscribe(locTile.data(), &DeckLayout::onSelectDeck, this, &DeckSelectionLayout::OnPickDeck);
    }
    locTile->HighlightDeck(false);
    if (parDeck->id == GetPickedDeckId() && gameMode != GameMode::COLLECTION && gameMode != GameMode::TOURNAMENT_SIGNUP)
        locTile->HighlightDeck(true);
    locTile->SetData(parDeck);
    locTile->setParentItem(decksScrollPanel->content);
    locTile->setScale(1);
    locTile->setRotation(0);
    engine::SetActive(locTile, true);
    engine::SetActive(locTile->tournamentPickedPanel, false);
    if (gameMode == GameMode::TOURNAMENT_SIGNUP && TournamentDecks().Contains(parDeck->id))
        SetIsTournamentPickedDeck(parDeck->id, true);
}

// Three picks are kept apart: the sign-up pick in this object, and the lobby pick and the ordinary
// pick on the account. Any mode other than the two tournament ones reads the ordinary pick.
qint64 DeckSelectionLayout::GetPickedDeckId() const {
    if (gameMode == GameMode::TOURNAMENT_SIGNUP)
        return pickedTournamentSignUpDeckId;
    return gameMode == GameMode::TOURNAMENT_LOBBY ? You().pickedTournamentDeckId : You().pickedDeckId;
}

void DeckSelectionLayout::SetPickedDeckId(qint64 parDeckId) {
    // Keeps an unchanged pick from sending the pickDeck command again.
    if (parDeckId == GetPickedDeckId())
        return;
    if (gameMode == GameMode::TOURNAMENT_SIGNUP) {
        pickedTournamentSignUpDeckId = parDeckId;
        return;
    }
    // Only the account changes here; in the lobby, the request to the server is sent by PickDeck.
    if (gameMode == GameMode::TOURNAMENT_LOBBY) {
        You().pickedTournamentDeckId = parDeckId;
        return;
    }
    You().pickedDeckId = parDeckId;
    World().AppendParameter("mode", QStringLiteral("classic"));
    World().AppendParameter("deckId", parDeckId);
    World().SendCommand("pickDeck");
}

// This is more than a getter: if the remembered id is not in the current room, the first deck that
// is not hidden becomes the pick through SetPickedDeckId, which in the ordinary modes also tells
// the server. With 7 remembered and only a hidden 3 and a visible 9 listed, 9 is stored and
// returned. The result is null if no deck is visible, or during sign-up once the player has signed
// up.
Deck* DeckSelectionLayout::GetPickedDeck() {
    if (gameMode == GameMode::TOURNAMENT_SIGNUP && IsSignedUpForTournament())
        return nullptr;
    const DataRoomDecks& locDecks = *GetDecksDataRoom();
    if (Deck* locDeck = locDecks.Find(GetPickedDeckId()))
        return locDeck;
    for (Deck* locDeck : locDecks.GetDatas())
        if (!locDeck->isHidden) {
            SetPickedDeckId(locDeck->id);
            return locDeck;
        }
    return nullptr;
}

void DeckSelectionLayout::OnPickDeck(Deck* parDeck) {
    if (!parDeck || parDeck->id == GetPickedDeckId())
        return;
    // The pick is handed over as a callback, so the deck is held weakly: if it is deleted before
    // the callback runs, the pick is dropped.
    QPointer<Deck> locDeck = parDeck;
    GameStateManager::Get().CheckCancelGameSearches([this, locDeck] {
        if (locDeck)
            PickDeck(locDeck);
    });
}

void DeckSelectionLayout::PickDeck(Deck* parDeck) {
    if (gameMode == GameMode::TOURNAMENT_SIGNUP && IsSignedUpForTournament())
        return;
    // The lobby only asks the server; neither the stored id nor the highlight changes in this
    // call.
    if (gameMode == GameMode::TOURNAMENT_LOBBY) {
        World().AppendParameter("deckId", parDeck->id);
        World().SendCommand("pickTournamentDeckRequest");
        return;
    }
    ConfirmPickDeck(parDeck);
}

void DeckSelectionLayout::ConfirmPickDeck(Deck* parDeck) {
    SetPickedDeckId(parDeck->id);
    // Clearing every tile first leaves one highlight at most, without having to know the previous
    // pick. A deck without a tile is still stored as the pick.
    for (DeckLayout* locTile : std::as_const(deckLayouts))
        if (locTile)
            locTile->HighlightDeck(false);
    if (DeckLayout* locTile = deckLayouts.value(parDeck->id))
        locTile->HighlightDeck(true);
    EnableButtons();
}

QList<PlayButton*> DeckSelectionLayout::PlayButtons() const {
    QList<PlayButton*> locButtons;
    // The links have different button classes, so the list type is spelled out to convert them to
    // their common base. Buttons that are not linked are left out, which spares the callers a null
    // test.
    for (PlayButton* locButton : std::initializer_list<PlayButton*>{constructedPlayButton, privatePlayButton,
                                                                    soloPlayButton, practicePlayButton})
        if (locButton)
            locButtons.append(locButton);
    return locButtons;
}

void DeckSelectionLayout::SetButtonsInteractable(bool parIsInteractable) {
    for (PlayButton* locButton : PlayButtons())
        locButton->SetIsInteractable(parIsInteractable);
}

void DeckSelectionLayout::SetButtonsMode(GameMode parGameMode) {
    for (PlayButton* locButton : PlayButtons())
        locButton->SetMode(parGameMode);
    UpdateTournamentButtons(TournamentDecks().Size());
}

void DeckSelectionLayout::ChooseSearchMode(GameMode parGameMode, RankedMode parRankedMode) {
    gameMode = parGameMode;
    GameStateManager& locStates = GameStateManager::Get();
    locStates.SetDeckSelectionMode(parGameMode);
    if (parRankedMode != RankedMode::NONE)
        locStates.SetSearchRankedMode(parRankedMode);
    locStates.CancelSearch(GameMode::CONSTRUCTED, true);
    if (parRankedMode != RankedMode::NONE) {
        // The preference has to be written before Initialise, which reads it back to choose the
        // text and the buttons. Practice passes NONE and so leaves the last choice between ranked
        // and casual as it was.
        LocalPlayerPrefs::SetInt(IS_IN_RANKED_MODE_ID, parRankedMode == RankedMode::COMPETITIVE);
        LocalPlayerPrefs::Save();
    }
    You().currentGameMode = parGameMode;
    Initialise(parGameMode);
}

void DeckSelectionLayout::OnRankedModeButton() {
    ChooseSearchMode(GameMode::CONSTRUCTED, RankedMode::COMPETITIVE);
}

void DeckSelectionLayout::OnCasualModeButton() {
    ChooseSearchMode(GameMode::CONSTRUCTED, RankedMode::CASUAL);
}

void DeckSelectionLayout::OnPracticeModeButton() {
    ChooseSearchMode(GameMode::PRACTICE, RankedMode::NONE);
}

void DeckSelectionLayout::OnTournamentDeckSignUpButton() {
    const Deck* locDeck = GetPickedDeck();
    if (!locDeck)
        return;
    if (TournamentDecks().Contains(locDeck->id))
        return GuiManager::Get().notificationsLayout->DisplayMessage(Localise("TOURNAMENT_DECK_ALREADY_PICKED"));
    // Only the first deck asks for confirmation; with one already in the room, the next is signed
    // up at once.
    if (TournamentDecks().Size() > 0)
        return SignUpTournamentDeck();
    GuiManager::Get().GetDialogManager()->ShowOkCancelPrompt("TOURNAMENT_LEAD_DECK_PICK_CONFIRM",
                                                             {this, [this] { SignUpTournamentDeck(); }}, {});
}

void DeckSelectionLayout::SignUpTournamentDeck() {
    const Deck* locDeck = GetPickedDeck();
    // Tested again because the prompt may be confirmed later, when the pick or the signed-up decks
    // have changed. Nothing is marked here: the tile gets its mark when the room emits
    // onDeckPicked.
    if (!locDeck || TournamentDecks().Contains(locDeck->id))
        return;
    World().AppendParameter("mode", QStringLiteral("tournamentSignUp"));
    World().AppendParameter("deckId", locDeck->id);
    World().SendCommand("pickDeck");
}

void DeckSelectionLayout::OnTournamentDiscardDecksButton() {
    World().SendCommand("discardTournamentDecks");
}

void DeckSelectionLayout::SetIsTournamentPickedDeck(qint64 parDeckId, bool parIsPicked) {
    DeckLayout* locTile = deckLayouts.value(parDeckId);
    if (!locTile)
        return;
    if (!parIsPicked)
        return engine::SetActive(locTile->tournamentPickedPanel, false);
    const QList<Deck*> locSignedUp = TournamentDecks().GetDatas();
    for (qsizetype locIndex = 0; locIndex < locSignedUp.size(); ++locIndex)
        if (locSignedUp[locIndex]->id == parDeckId) {
            // The number shown is the deck's place in the room counted from one, so the deck at
            // index 0 reads as 1.
            locTile->tournamentPickedText = Localise("TOURNAMENT_PICKED_DECK", locIndex + 1);
            engine::SetActive(locTile->tournamentPickedPanel, true);
        }
}

// With a limit of 3 and no sign-up yet, a count of 0 hides the discard button and asks for
// TOURNAMENT_SIGNUP_DECK_1, a count of 2 shows it and asks for TOURNAMENT_SIGNUP_DECK_3, and a
// count of 3 hides it again and switches to the signed-up text.
void DeckSelectionLayout::UpdateTournamentButtons(int parSignedUpDecksCount) {
    if (gameMode != GameMode::TOURNAMENT_SIGNUP)
        return engine::SetActive(tournamentModePanel, false);
    engine::SetActive(tournamentModePanel, true);
    engine::SetActive(tournamentDiscardDecksButton,
                      parSignedUpDecksCount >= 1 && parSignedUpDecksCount < MAX_PICKED_TOURNAMENT_DECKS);
    if (IsSignedUpForTournament() || parSignedUpDecksCount >= MAX_PICKED_TOURNAMENT_DECKS)
        tournamentSignUpButton->SetText("TOURNAMENT_ALREADY_SIGNED_UP");
    else
        tournamentSignUpButton->SetText(
            engine::FormatInvariant("TOURNAMENT_SIGNUP_DECK_{0}", parSignedUpDecksCount + 1));
    engine::SetActive(tournamentSignUpButton, true);
}

void DeckSelectionLayout::OnNoDeckFoundPromptConfirmed() {
    // The routine belongs to the root, since this screen goes while the collection comes.
    engine::Require(ApplicationManager::applicationManager, "application root").StartRoutine([]() -> engine::Routine {
        // The scene change has to be requested before the wait, and OnCreateDeck can be called
        // only once the collection scene is initialised. If the scene or its layout is not found,
        // the player simply stays there without a new deck being started.
        GameStateManager::Get().HandleMessage(MessageType::GO_TO_COLLECTION);
        co_await SceneLayout::WaitUntilInitialised(SceneLayout::SceneType::COLLECTION);
        const auto* locRoot =
            QuorinSceneManager::Get().GetSceneLayout<CollectionSceneLayout>(SceneLayout::SceneType::COLLECTION);
        if (auto* locCollection = locRoot ? qobject_cast<CollectionLayout*>(locRoot->GetCollectionLayout()) : nullptr)
            locCollection->OnCreateDeck();
    });
}

} // namespace Kestrom
