#pragma once

namespace engine {

/// Base of the parts that exist once for as long as the `Engine` does.
template <class T>
class Service {
public:
    static T& Get() { return static_cast<T&>(*instance); }
    static bool Exists() { return instance != nullptr; }

    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

protected:
    Service() { instance = this; }
    ~Service() { instance = nullptr; }

private:
    static inline Service* instance = nullptr;
};

} // namespace engine
