/*
 * Declares a screen that has to be given a mode through Initialise before it lists decks. The
 * methods for reading and setting the pick go by the current gameMode, so the same call can
 * concern a different remembered deck after a mode change. OnPickDeck is the entry for a player's
 * click, while ConfirmPickDeck applies a pick directly.
 */
#pragma once

#include "collection/deck_selection/DeckLayout.h"
#include "data/Enums.h"
#include "ui/kit/ScrollView.h"
#include "ui/widgets/QuorinButtonDock.h"

Q_MOC_INCLUDE("modes/matchmaking/PlayButton.h")
Q_MOC_INCLUDE("modes/ranked/MedalLayout.h")

namespace Kestrom {

class DataRoomDecks;
class MedalLayout;
class PlayButton;
class PracticePlayButton;
class PrivatePlayButton;
class PublicPlayButton;
class SoloPlayButton;

/// The screen on which the player picks the deck to play with, for whichever mode led here. The pick is
/// remembered per mode and, for the ordinary modes, told to the server at once.
class DeckSelectionLayout : public engine::Node {
    Q_OBJECT
    QML_ELEMENT

    LINK(Kestrom::Clickable, practiceModeButton);
    LINK(Kestrom::Clickable, casualModeButton);
    LINK(Kestrom::Clickable, rankedModeButton);
    LINK(QQmlComponent, deckLayoutTemplate);
    LINK(Kestrom::ScrollView, decksScrollPanel);
    LINK(QQuickItem, constructedModePanel);
    LINK(Kestrom::MedalLayout, medalLayout);
    SHOWN(QString, modeText);
    LINK(Kestrom::PublicPlayButton, constructedPlayButton);
    LINK(Kestrom::PlayButton, privatePlayButton);
    LINK(Kestrom::SoloPlayButton, soloPlayButton);
    LINK(Kestrom::PracticePlayButton, practicePlayButton);
    LINK(QQuickItem, tournamentModePanel);
    LINK(Kestrom::QuorinButtonDock, tournamentSignUpButton);
    LINK(Kestrom::QuorinButtonDock, tournamentDiscardDecksButton);

public:
    // Holds 1 for ranked and 0 for casual; choosing practice does not write it.
    static constexpr auto IS_IN_RANKED_MODE_ID = "isInRankedMode";
    static constexpr int MAX_PICKED_TOURNAMENT_DECKS = 3;

    void Initialise(GameMode parGameMode);
    // Counts the decks that the last Initialise listed, including those still short of cards.
    bool HasPlayableDeck() const { return usedDeckCount > 0; }

    qint64 GetPickedDeckId() const;
    void SetPickedDeckId(qint64 parDeckId);
    // Not const, because it can replace a missing pick with the first visible deck and store that
    // choice.
    Deck* GetPickedDeck();
    void PickDeck(Deck* parDeck);
    void ConfirmPickDeck(Deck* parDeck);
    void OnPickDeck(Deck* parDeck);
    void SetIsTournamentPickedDeck(qint64 parDeckId, bool parIsPicked);
    void UpdateTournamentButtons(int parSignedUpDecksCount);
    static bool IsSignedUpForTournament();

    void OnRankedModeButton();
    void OnCasualModeButton();
    void OnPracticeModeButton();
    void OnTournamentDeckSignUpButton();
    void OnTournamentDiscardDecksButton();

    void EnableButtons() { SetButtonsInteractable(true); }
    void DisableButtons() { SetButtonsInteractable(false); }
    void SetButtonsMode(GameMode parGameMode);
    GameMode GetGameMode() const { return gameMode; }
    DataRoomDecks* GetDataRoomDecks() const;
    /// The decks that the current mode lists.
    DataRoomDecks* GetDecksDataRoom() const;
    // Null for a deck without a tile. A tile left from an earlier mode is still found here, though
    // it is hidden.
    DeckLayout* GetDeckLayout(qint64 parDeckId) const { return deckLayouts.value(parDeckId); }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    QList<PlayButton*> PlayButtons() const;
    void SetButtonsInteractable(bool parIsInteractable);
    void AddDeckLayout(Deck* parDeck);
    void ShowSearchModes(bool parIsRankedOn, bool parIsCasualOn, bool parIsPracticeOn);
    void ChooseSearchMode(GameMode parGameMode, RankedMode parRankedMode);
    void SignUpTournamentDeck();
    static void OnNoDeckFoundPromptConfirmed();

    GameMode gameMode = GameMode::NONE;
    int usedDeckCount = 0;
    // Kept only in this object and not sent when it changes; the server learns of the deck when
    // the sign-up button is used.
    qint64 pickedTournamentSignUpDeckId = -1;
    // Keyed by deck id and kept across modes. An entry turns null when its tile is destroyed, so
    // loops over the map have to test each one.
    QMap<qint64, QPointer<DeckLayout>> deckLayouts;
};

} // namespace Kestrom
