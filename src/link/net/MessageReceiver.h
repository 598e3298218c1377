#pragma once

#include "engine/Service.h"

#include <QString>

namespace Kestrom {

class NetworkManager;

/// Where the connections deliver their lines.
class MessageReceiver : public engine::Service<MessageReceiver> {
public:
    /// The line is without its sequence number and its line feed.
    virtual void Receive(const QString& parLine, NetworkManager* parConnection) = 0;
    /// Whether lines that were received are still being played.
    virtual bool IsBusy() const = 0;

protected:
    ~MessageReceiver() = default;
};

} // namespace Kestrom
