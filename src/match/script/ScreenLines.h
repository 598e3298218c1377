#pragma once

#include "data/Enums.h"
#include "link/actions/SchedulableServerAction.h"

namespace Kestrom {

/// "~setVisible": shows or hides a named part of the display. Hiding a quorin pool happens on arrival, so that
/// the pool never shows while the lines before it play.
class SetVisible : public SchedulableServerAction {
    Q_OBJECT

public:
    engine::Routine Run() override;

    bool visible = false;
    QString elementString;

protected:
    engine::Routine ConcreteRun() override;

private:
    void ReadParts();
};

/// "~setObjective": the objective of a guided match, in the tooltip of its icon. An empty key hides the icon.
class SetObjective : public SchedulableServerAction {
    Q_OBJECT

public:
    QString textkey;

protected:
    engine::Routine ConcreteRun() override;
};

/// "~gamePrompt": a prompt of the script in the general hint prompt. The queue does not wait for it.
class GamePrompt : public SchedulableServerAction {
    Q_OBJECT

public:
    QString promptId;

protected:
    engine::Routine ConcreteRun() override;
};

/// "~highlight": the cells that a token could reach, shown while the pointer rests on it.
class Highlight : public SchedulableServerAction {
    Q_OBJECT

public:
    QString type;
    int gameId = 0;
    QList<int> gameObjectIds;

protected:
    engine::Routine ConcreteRun() override;
};

/// "~tokenSettings": read, and of no effect.
class TokenSettings : public ServerAction {
    Q_OBJECT

public:
    int tokenId = 0;
    CardColor color = CardColor::human;

protected:
    engine::Routine ConcreteRun() override;
};

} // namespace Kestrom
