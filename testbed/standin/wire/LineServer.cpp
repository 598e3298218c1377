/*
 * Owns the connections of one port and passes their commands to handlers. Accept greets a new
 * client, Dispatch runs for each command it sends, and Tick drives the connections and removes
 * those that have ended. Ended ones stay in the list until the next Tick, so Find has to skip
 * them.
 */
#include "standin/wire/LineServer.h"

namespace standin {

void LineServer::Accept(QTcpSocket& parSocket) {
    // The list never moves its elements, so references to a connection hold until Tick erases it.
    Connection& locConnection = connections.emplace_back(parSocket, keys, std::bind_front(&LineServer::Dispatch, this));
    locConnection.onWrite = [this](const Connection& parClient, const QString& parLine) {
        if (onWrite)
            onWrite(parClient, parLine);
    };
    locConnection.SendUnnumbered(
        Line("$welcome", Named("source", source), Named("instanceMode", "prod"), Named("nonce", locConnection.nonce)));
}

void LineServer::Dispatch(Connection& parConnection, const Command& parCommand) {
    // An exception ends just this command, with a warning; one thrown by onCommand also keeps the
    // handler from running.
    try {
        if (onCommand)
            onCommand(parConnection, parCommand);
        if (const auto locHandler = handlers.value(parCommand.name))
            locHandler(parConnection, parCommand);
    } catch (const std::exception& locFailure) {
        qWarning("stand-in: %s failed: %s", qUtf8Printable(parCommand.name), locFailure.what());
    }
}

Connection* LineServer::Find(qint64 parAccountId) const {
    // Account id 0 never matches, whatever the connections hold.
    for (const Connection& locConnection : connections)
        if (parAccountId != 0 && locConnection.accountId == parAccountId && !locConnection.HasEnded())
            return const_cast<Connection*>(&locConnection);
    return nullptr;
}

void LineServer::CutWithinNextLines(QRandomGenerator& parRandom) {
    for (Connection& locConnection : connections)
        locConnection.CutWithinNextLine(parRandom.generate());
}

void LineServer::Tick(double parSeconds) {
    for (auto locEach = connections.begin(); locEach != connections.end();) {
        locEach->Tick(parSeconds);
        if (!locEach->HasEnded()) {
            ++locEach;
            continue;
        }
        // Listeners get a reference into the list, so they must run before the erase.
        for (const auto& locListener : onEnded)
            locListener(*locEach);
        locEach = connections.erase(locEach);
    }
}

} // namespace standin
