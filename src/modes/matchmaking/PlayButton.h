#pragma once

#include "data/Enums.h"
#include "ui/widgets/QuorinButtonDock.h"

namespace Kestrom {

/// A button that leads into a match, shown only in the game modes that it serves.
class PlayButton : public engine::Node {
    Q_OBJECT
    QML_ANONYMOUS

    LINK(Kestrom::QuorinButtonDock, playButton);

public:
    void SetIsInteractable(bool parIsInteractable) { playButton->interactable = parIsInteractable; }
    void SetMode(GameMode parGameMode) { HandleGameMode(parGameMode); }

protected:
    void OnCreate() override { playButton->AddClickListener(this, &PlayButton::OnClick); }
    void OnEnable() override { SetIsInteractable(true); }
    virtual void HandleGameMode(GameMode parGameMode) = 0;
    virtual void OnClick() = 0;
};

/// A click only asks: the button turns active when the server confirms.
class TwoStatePlayButton : public PlayButton {
    Q_OBJECT
    QML_ANONYMOUS

    FIELD(QString, inactiveText);
    FIELD(QString, activeText);

public:
    virtual void ConfirmActiveStatus();
    /// An inactive button ignores it.
    void Cancel();

    bool isButtonActive = false;

protected:
    void OnEnable() override { OnConcreteEnable(); }
    void OnClick() override;
    virtual void OnConcreteEnable();
    virtual void OnButtonActivated() = 0;
    virtual void OnButtonDeactivated() = 0;
    void UpdateButtonRender() { playButton->SetText(isButtonActive ? activeText : inactiveText); }
};

/// The matchmaking button.
class PublicPlayButton : public TwoStatePlayButton {
    Q_OBJECT
    QML_ELEMENT

    FIELD(Kestrom::GameMode, displayGameMode, GameMode::CONSTRUCTED);

public:
    void ConfirmActiveStatus() override;

protected:
    void HandleGameMode(GameMode parGameMode) override;
    void OnConcreteEnable() override;
    void OnButtonActivated() override;
    void OnButtonDeactivated() override;
};

/// Starts a solo skirmish or quest game: the server answers with the opponent at once.
class SoloPlayButton : public PlayButton {
    Q_OBJECT
    QML_ELEMENT

protected:
    void HandleGameMode(GameMode parGameMode) override;
    void OnClick() override;
};

/// Starts a practice game against the server's opponent.
class PracticePlayButton : public PlayButton {
    Q_OBJECT
    QML_ELEMENT

protected:
    void HandleGameMode(GameMode parGameMode) override;
    void OnClick() override;
};

} // namespace Kestrom
