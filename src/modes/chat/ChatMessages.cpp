/*
 * Turns three server messages into calls on the shared chat window or log warnings. The table
 * binds each wire name to its class, and each ConcreteRun finishes without waiting.
 */
#include "modes/chat/ChatMessages.h"

#include "data/localisation/Localise.h"
#include "data/records/Account.h"
#include "data/rooms/FriendRooms.h"
#include "data/store/DataManager.h"
#include "engine/text/Markup.h"
#include "link/actions/MessageTable.h"
#include "modes/chat/ChatLayout.h"

namespace Kestrom {

void RegisterChatMessages(MessageTable& parTable) {
    parTable.Add<PrivateChat>("$privateChat");
    parTable.Add<PrivateChatError>("$privateChatError");
    parTable.Add<RoomChat>("$roomChat");
}

engine::Routine PrivateChat::ConcreteRun() {
    // With the abort flag, a malformed text decodes to an empty array, so empty bytes from a
    // non-empty message mean bad Base64. "SGk=" gives "Hi", while an empty message passes on as
    // empty text.
    const QByteArray locBytes = QByteArray::fromBase64(message.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (locBytes.isEmpty() && !message.isEmpty())
        throw engine::Failure("A private message that is no Base64 from " + QString::number(senderId));
    ChatLayout::Get().Whisper(senderId, QString::fromUtf8(locBytes));
    co_return;
}

engine::Routine PrivateChatError::ConcreteRun() {
    const Account* locFriend = DataManager::Get().GetFriendDataRoom()->FindAccountById(recipientId);
    if (!locFriend) {
        engine::Log::Warning("Received a private chat message *error* from user which is not a friend: id " +
                             QString::number(recipientId));
        co_return;
    }
    // The reason completes the localisation key, and the name is escaped because it ends up in
    // markup.
    ChatLayout::Get().WriteError(Localise("CHAT_ERROR_" + message, engine::markup::Escape(locFriend->userName)));
}

engine::Routine RoomChat::ConcreteRun() {
    // The public rooms keep nothing; only a name that is no room at all is worth a word.
    if (!DataManager::Get().HasRoom(roomName))
        engine::Log::Warning("A chat line for the unknown room " + roomName);
    co_return;
}

} // namespace Kestrom
