#pragma once

#include "engine/scene/Node.h"

namespace Kestrom {

class GameStateManager;
class SceneLayout;

namespace screens {
Q_NAMESPACE

enum class MessageType {
    GO_BACK,
    GO_TO_HOME,
    GO_TO_PROLOGUE,
    GO_TO_SHOP,
    GO_TO_COLLECTION,
    GO_TO_CHEST_OPENING,
    GO_TO_PLAY_MENU,
    GO_TO_SOLO_MODE,
    GO_TO_CONSTRUCTED_MODE,
    GO_TO_PANDORA_MODE,
    GO_TO_DECK_SELECTION,
    GO_TO_LOBBY,
    GO_TO_INGAME,
    GO_TO_REWARD,
    GO_TO_BLUEPRINT_EDITION,
    GO_TO_PROFILE,
    GO_TO_EVENT,
};
Q_ENUM_NS(MessageType)

} // namespace screens
using screens::MessageType;

/// A request for a change of screen.
struct Message {
    MessageType messageType;
};

/// Neither the current state nor the common rules know the message.
class InvalidStateMessageTypeException : public engine::Failure {
public:
    explicit InvalidStateMessageTypeException(MessageType parMessageType);
};

/// One screen of the client. Exactly one is current, and it decides where each message leads.
class State : public engine::Node {
    Q_OBJECT

public:
    /// Calls `parEnter` once nothing stands in the way of this screen, which may be never.
    virtual void AskToEnter(const std::function<void()>& parEnter) { parEnter(); }
    virtual void Enter() = 0;
    virtual void Exit() = 0;
    /// True when the message was handled.
    virtual bool HandleMessage(GameStateManager& parGameStateManager, Message parMessage) = 0;
    virtual void OnScenePostInitialised(SceneLayout*) {}
};

} // namespace Kestrom
