#pragma once

#include "data/Enums.h"
#include "ui/kit/Clickable.h"

namespace Kestrom {

/// One search indicator of the top bar: it counts the time, and a click stops the search.
class GameSearchingButtonLayout : public engine::Node {
    Q_OBJECT
    QML_ELEMENT

    LINK(Kestrom::Clickable, gameSearchButton);
    SHOWN(QString, timerText);

public:
    explicit GameSearchingButtonLayout(GameMode parGameMode = GameMode::ARENA) : gameMode(parGameMode) {}

    virtual void Display();
    void Cancel() { SetActive(false); }
    void OnSearchStart();
    void OnSearchCancel();

    const GameMode gameMode;

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    double searchStartTime = 0;
};

/// The indicator of the constructed search, which also tells ranked from casual.
class ConstructedGameSearchingButtonLayout : public GameSearchingButtonLayout {
    Q_OBJECT
    QML_ELEMENT

    LINK(QQuickItem, rankedModePanel);
    LINK(QQuickItem, casualModePanel);

public:
    ConstructedGameSearchingButtonLayout() : GameSearchingButtonLayout(GameMode::CONSTRUCTED) {}

    void Display() override;
};

/// Holds the two indicators. Other modes have none, and are ignored.
class GameSearchingLayout : public engine::Node {
    Q_OBJECT
    QML_ELEMENT

    LINK(Kestrom::GameSearchingButtonLayout, arenaSearchingButton);
    LINK(Kestrom::GameSearchingButtonLayout, constructedSearchingButton);

public:
    GameSearchingButtonLayout* GetSearchingButton(GameMode parGameMode) const;
    void OnButtonActivated(GameMode parGameMode);
    void OnButtonDeactivated(GameMode parGameMode);
    bool IsSearching(GameMode parGameMode) const { return engine::IsActiveSelf(GetSearchingButton(parGameMode)); }
};

} // namespace Kestrom
