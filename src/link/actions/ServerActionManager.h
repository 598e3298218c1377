#pragma once

#include "engine/scene/Behaviour.h"
#include "link/actions/ServerAction.h"
#include "link/net/MessageReceiver.h"

#include <deque>

namespace Kestrom {

/// Turns the lines of both connections into actions, and starts them in arrival order within a budget per frame.
class ServerActionManager : public engine::Behaviour, public MessageReceiver {
    Q_OBJECT

public:
    /// The line is without its sequence number. Null, after a warning, for an unknown name.
    static std::shared_ptr<ServerAction> MakeServerAction(const QString& parLine);

    void Receive(const QString& parLine, NetworkManager* parConnection) override;
    bool IsBusy() const override;

    std::deque<std::shared_ptr<ServerAction>> serverActions;

protected:
    void OnFrame() override;

private:
    std::shared_ptr<ServerAction> GetNextServerAction();
};

} // namespace Kestrom
