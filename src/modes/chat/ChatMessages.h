#pragma once

#include "link/actions/ServerAction.h"

// Private messages between friends, and the server's word on those that could not be delivered.
namespace Kestrom {

class MessageTable;
void RegisterChatMessages(MessageTable& parTable);

/// A friend wrote: the text travels as Base64 of its UTF-8 bytes.
class PrivateChat : public ServerAction {
    Q_OBJECT
    FIELD(qint64, senderId);
    FIELD(QString, message);

protected:
    engine::Routine ConcreteRun() override;
};

/// A message could not reach that friend; `message` names the reason.
class PrivateChatError : public ServerAction {
    Q_OBJECT
    FIELD(qint64, recipientId);
    FIELD(QString, message);

protected:
    engine::Routine ConcreteRun() override;
};

/// A line for a public room. The client shows none of them.
class RoomChat : public ServerAction {
    Q_OBJECT
    FIELD(QString, roomName);
    FIELD(QString, message);
    FIELD(int, chatterId);

protected:
    engine::Routine ConcreteRun() override;
};

} // namespace Kestrom
