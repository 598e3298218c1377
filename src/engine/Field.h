/*
 * Macros that declare a Qt property together with the member behind it, and the `Notifying`
 * wrapper that one of them, `SHOWN`, relies on. `FIELD`, `LINK` and `LIST` expose plain members,
 * so C++ code that assigns to them emits no signal. `SHOWN` wraps its member in `Notifying`, whose
 * callback emits the property's changed signal, so a write from QML and an assignment in C++ take
 * the same path. Without a default, `FIELD` and `SHOWN` start from the empty value of their type.
 */
#pragma once

#include <QPointer>
#include <QQmlListProperty>
#include <functional>

/// A public member that a scene file or a wire message sets by name.
#define FIELD(Type, name, ...)                                                                                         \
    Q_PROPERTY(Type name MEMBER name)                                                                                  \
public:                                                                                                                \
    Type name {                                                                                                        \
        __VA_ARGS__                                                                                                    \
    }

/// A field that refers to another object, and reads as null once that object is gone.
#define LINK(Type, name)                                                                                               \
    Q_PROPERTY(Type* name MEMBER name)                                                                                 \
public:                                                                                                                \
    QPointer<Type> name

/// A field that lists objects of the same scene file: `name: [a, b]`.
#define LIST(Type, name)                                                                                               \
    Q_PROPERTY(QQmlListProperty<Type> name READ name##List)                                                            \
public:                                                                                                                \
    QQmlListProperty<Type> name##List() {                                                                              \
        return {this, &name};                                                                                          \
    }                                                                                                                  \
    QList<Type*> name

/// A field that QML binds to. Assigning to it updates the bindings.
#define SHOWN(Type, name, ...)                                                                                         \
    Q_PROPERTY(Type name READ name##Read WRITE name##Write NOTIFY name##Changed)                                       \
public:                                                                                                                \
    Q_SIGNAL void name##Changed();                                                                                     \
    Type name##Read() const {                                                                                          \
        return name;                                                                                                   \
    }                                                                                                                  \
    void name##Write(Type const& parValue) {                                                                           \
        name = parValue;                                                                                               \
    }                                                                                                                  \
    engine::Notifying<Type> name {                                                                                     \
        [this] { Q_EMIT name##Changed(); }, std::type_identity_t<Type> {                                               \
            __VA_ARGS__                                                                                                \
        }                                                                                                              \
    }

namespace engine {

/// A value that reports each change. It is what `SHOWN` declares.
template <class T>
class Notifying {
public:
    // The callback must not be empty, because it is called without a check. The starting value is
    // stored without a notification.
    Notifying(std::function<void()> parNotify, T parValue) : notify(std::move(parNotify)), value(std::move(parValue)) {}
    // The callback that `SHOWN` passes holds the `this` of its owner, so a copy would emit the
    // signal of the object it was copied from.
    Notifying(const Notifying&) = delete;

    // Takes over the value alone. The implicit assignment would copy the callback too, and the
    // target would from then on report its changes through the other object.
    Notifying& operator=(const Notifying& parOther) { return *this = parOther.value; }
    Notifying& operator=(const T& parValue) {
        // Assigning an equal value is silent: setting 5 to 5 emits nothing, which also lets two
        // values that update each other come to rest. `T` needs only `==` for this.
        if (!(value == parValue)) {
            // Stored before the callback runs, so that bindings and handlers read the new value. A
            // handler may assign again, which nests a second notification inside the first.
            value = parValue;
            notify();
        }
        return *this;
    }

    // Reading gives const access only, here and in the two operators below, so no change can slip
    // past the callback. To alter a list or a struct, copy it, change the copy and assign that.
    operator const T&() const { return value; }
    const T& operator*() const { return value; }
    const T* operator->() const { return &value; }

private:
    std::function<void()> notify;
    T value;
};

} // namespace engine
