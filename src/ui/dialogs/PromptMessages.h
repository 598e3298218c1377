#pragma once

#include "link/actions/SchedulableServerAction.h"

namespace Kestrom {

class MessageTable;
void RegisterPromptMessages(MessageTable& parTable);

/// The server tells the player something, and keeps the scheduler until the player has answered.
class Prompt : public DelayedSchedulableServerAction {
    Q_OBJECT

public:
    enum class PromptType { END_GAME, SKIP_TUTORIAL, GAME_INVITE, TRADE_INVITE, HINT };
    Q_ENUM(PromptType)

    FIELD(int, promptId);
    FIELD(Kestrom::Prompt::PromptType, promptType);
    FIELD(QString, arg);
    FIELD(QString, message);

    /// The news of a crash waits until the match has shown its end.
    bool CanBeRun() const override;

protected:
    engine::Routine ConcreteRun() override;

private:
    bool IsCrash() const { return promptType == PromptType::END_GAME && message == "CRASH"; }
    engine::Routine Show();
};

/// A prompt that this player sent was refused.
class PromptRefused : public SchedulableServerAction {
    Q_OBJECT
    FIELD(int, promptId);
    FIELD(Kestrom::Prompt::PromptType, promptType);
    FIELD(QString, pid);
    FIELD(QString, arg);
    FIELD(QString, message);

protected:
    engine::Routine ConcreteRun() override;
};

} // namespace Kestrom
