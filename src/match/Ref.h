#pragma once

#include <QPointer>

namespace Kestrom {

/// Refers to a scene object, and reads as none from the moment that its destruction is asked for.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* parObject) : object(parObject) {}
    Ref(const QPointer<T>& parObject) : object(parObject) {}
    Ref(std::nullptr_t) {}

    T* data() const { return object && !object->IsDestroyed() ? object.data() : nullptr; }
    operator T*() const { return data(); }
    T* operator->() const { return data(); }
    T& operator*() const { return *data(); }

private:
    QPointer<T> object;
};

} // namespace Kestrom
