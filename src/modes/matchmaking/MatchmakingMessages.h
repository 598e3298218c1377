#pragma once

#include "data/Enums.h"
#include "link/actions/SchedulableServerAction.h"

// The world server's answers to a search, and the hand-over from the screens to a match.
namespace Kestrom {

class MessageTable;
class PublicPlayButton;
void RegisterMatchmakingMessages(MessageTable& parTable);

/// A message for the play button that the screen of a game mode has registered.
class PlayButtonAction : public ServerAction {
    Q_OBJECT

protected:
    static PublicPlayButton* GetPlayButton(GameMode parGameMode);
};

/// The search has begun. It counts in the top bar even when the player has left the screen that started it.
class ConfirmFindGame : public PlayButtonAction {
    Q_OBJECT
    FIELD(Kestrom::GameMode, gameMode);

protected:
    engine::Routine ConcreteRun() override;
};

/// The server has given the search up. Its indicator goes, whichever screen is shown.
class CancelFindGame : public PlayButtonAction {
    Q_OBJECT
    FIELD(Kestrom::GameMode, gameMode);

protected:
    engine::Routine ConcreteRun() override;
};

/// Covers the screens with the versus splash, accepts the match and loads its scene behind the splash.
class OpponentFound : public SignInSchedulableServerAction {
    Q_OBJECT
    /// The solo quest being started, for its loading hint; -1 for any other match.
    FIELD(int, questModelId, -1);

public:
    int GetPriority() const override { return 0; }

protected:
    engine::Routine ConcreteRun() override;
};

} // namespace Kestrom
