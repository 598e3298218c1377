#pragma once

#include "modes/matchmaking/PlayButton.h"
#include "ui/kit/Toggle.h"

namespace Kestrom {

/// Tells the server that the seated player has picked a deck and is ready; "$playerReady" turns it active.
class PrivatePlayButton : public TwoStatePlayButton {
    Q_OBJECT
    QML_ELEMENT

protected:
    void HandleGameMode(GameMode parGameMode) override;
    void OnButtonActivated() override;
    void OnButtonDeactivated() override;
};

/// The deck-selection screen's panel for a locked lobby: the play button and both players' ready boxes.
class PrivateLobbyDeckLayout : public engine::Node {
    Q_OBJECT
    QML_ELEMENT

    LINK(Kestrom::PrivatePlayButton, privatePlayButton);
    LINK(Kestrom::Toggle, playerReadyToggle);
    LINK(Kestrom::Toggle, opponentReadyToggle);

public:
    void SetPlayerReady(bool parIsReady);
    void SetOpponentReady(bool parIsReady);

protected:
    void OnEnable() override;
};

} // namespace Kestrom
