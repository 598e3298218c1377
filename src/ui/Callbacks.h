#pragma once

#include "engine/log/Failure.h"

#include <functional>
#include <vector>

namespace Kestrom {

/// Something to do later. With an owner, `{this, [this] {...}}`, it is skipped once that owner is gone:
/// a prompt or a menu can outlive the screen that opened it.
class Callback {
public:
    Callback() = default;
    template <std::invocable Action>
    Callback(Action parAction) : action(std::move(parAction)) {}
    Callback(std::nullptr_t) {}
    Callback(QObject* parOwner, std::function<void()> parAction)
        : owner(parOwner), hasOwner(true), action(std::move(parAction)) {}

    bool IsOwnedBy(const QObject* parOwner) const { return hasOwner && owner == parOwner; }
    /// A failure is logged, and ends this callback only.
    void Run() const {
        if (action && (!hasOwner || owner))
            engine::Guard(action);
    }

private:
    QPointer<QObject> owner;
    bool hasOwner = false;
    std::function<void()> action;
};

class Callbacks {
public:
    void Add(Callback parCallback) { callbacks.push_back(std::move(parCallback)); }
    void Remove(const QObject* parOwner) {
        std::erase_if(callbacks, [&](const Callback& parCallback) { return parCallback.IsOwnedBy(parOwner); });
    }
    void Clear() { callbacks.clear(); }
    bool IsEmpty() const { return callbacks.empty(); }

    /// In the order of adding. A callback may change the list.
    void Run() const {
        for (const Callback& locCallback : std::vector(callbacks))
            locCallback.Run();
    }

private:
    std::vector<Callback> callbacks;
};

} // namespace Kestrom
