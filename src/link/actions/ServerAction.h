#pragma once

#include "engine/Field.h"
#include "engine/routine/Routine.h"
#include "engine/text/Convert.h"

#include <QStringList>
#include <memory>

namespace Kestrom {

class NetworkManager;

/// One message from a server. A part written "name:value" sets the `FIELD` of that name; `Initialize` reads the
/// positional ones. This kind runs as soon as it is taken from the queue.
class ServerAction : public QObject, public std::enable_shared_from_this<ServerAction> {
    Q_OBJECT

public:
    void SetParameters(QStringList parParts);
    void SetNetworkManager(NetworkManager* parConnection);
    /// Null for an action that was made locally, or whose connection is gone.
    NetworkManager* GetNetworkManager() const;

    /// The routine keeps the action alive.
    virtual engine::Routine Run();

    /// The parts of the line after the sequence number; the first is the message's name.
    QStringList parameters;

protected:
    virtual void Initialize() {}
    virtual engine::Routine ConcreteRun() = 0;

    bool HasParameter(int parIndex) const { return parIndex >= 0 && parIndex < parameters.size(); }
    /// A `Failure` when the part is missing or does not fit the type.
    template <class T = QString>
    T Parameter(int parIndex) const {
        return engine::Parse<T>(RequirePart(parIndex));
    }
    /// A part written "[a,b,c]".
    template <class T = QString>
    QList<T> ListParameter(int parIndex) const {
        QList<T> locValues;
        for (const QString& locItem : SplitList(RequirePart(parIndex)))
            locValues.append(engine::Parse<T>(locItem));
        return locValues;
    }

    template <class T = ServerAction>
    std::shared_ptr<T> Self() {
        return std::static_pointer_cast<T>(shared_from_this());
    }

private:
    static engine::Routine RunAtOnce(std::shared_ptr<ServerAction> parAction);
    static QStringList SplitList(QString parText);
    const QString& RequirePart(int parIndex) const;

    QPointer<QObject> networkManager;
};

/// Makes an action locally, as if these parts had been received.
template <class T>
std::shared_ptr<T> MakeAction(QStringList parParts = {}) {
    auto locAction = std::make_shared<T>();
    locAction->SetParameters(std::move(parParts));
    return locAction;
}

} // namespace Kestrom
