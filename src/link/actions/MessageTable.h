#pragma once

#include "engine/Service.h"
#include "link/actions/SchedulableServerAction.h"

#include <QHash>

namespace Kestrom {

/// Every message name of the protocol with its kind, and the class that each feature registers for it.
class MessageTable : public engine::Service<MessageTable> {
public:
    enum class Kind { PLAIN, SCHEDULABLE, DELAYED, SIGN_IN };

    MessageTable();

    /// A `Failure` for a name that is unknown, already taken or of another kind than `T`.
    template <class T>
    void Add(const QString& parName) {
        Add(parName, KindOf<T>(), []() -> std::shared_ptr<ServerAction> { return std::make_shared<T>(); });
    }

    /// What a server sent; null, after a warning, for a name without a class or one that only the client makes.
    std::shared_ptr<ServerAction> Make(QStringList parParts) const;
    /// An action that the client makes itself, from parts as if they had been received; null for any other name.
    std::shared_ptr<ServerAction> MakeLocal(QStringList parParts) const;
    /// The names that a server may send, sorted.
    QStringList Names() const;
    bool HasClass(const QString& parName) const { return serverActionPrototypes.value(parName).make != nullptr; }

private:
    using Factory = std::shared_ptr<ServerAction> (*)();
    struct Entry {
        Kind kind = Kind::PLAIN;
        Factory make = nullptr;
        bool isLocal = false;
    };

    std::shared_ptr<ServerAction> MakeEntry(QStringList parParts, bool parIsLocal) const;

    template <class T>
    static constexpr Kind KindOf() {
        if (std::is_base_of_v<SignInSchedulableServerAction, T>)
            return Kind::SIGN_IN;
        if (std::is_base_of_v<DelayedSchedulableServerAction, T>)
            return Kind::DELAYED;
        return std::is_base_of_v<SchedulableServerAction, T> ? Kind::SCHEDULABLE : Kind::PLAIN;
    }

    void Add(const QString& parName, Kind parKind, Factory parMake);

    QHash<QString, Entry> serverActionPrototypes;
};

} // namespace Kestrom
