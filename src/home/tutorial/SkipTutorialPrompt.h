#pragma once

#include "link/actions/SchedulableServerAction.h"
#include "ui/dialogs/PromptMessages.h"

namespace Kestrom {

class MessageTable;
void RegisterTutorialMessages(MessageTable& parTable);

/// The server asks whether the player wants to skip its tutorial, and waits for the answer.
class SkipTutorialPrompt : public SchedulableServerAction {
    Q_OBJECT
    FIELD(int, promptId);
    FIELD(Kestrom::Prompt::PromptType, promptType);

public:
    void SkipTutorial() const { Answer("acceptPrompt", promptId); }
    void ContinueTutorial() const { Answer("refusePrompt", promptId); }

protected:
    engine::Routine ConcreteRun() override;

private:
    /// The answer may come after the action has handed over, so it keeps only the id.
    static void Answer(const char* parCommand, int parPromptId);
};

} // namespace Kestrom
