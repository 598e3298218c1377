#pragma once

#include "engine/log/Log.h"

#include <QPointer>
#include <source_location>
#include <stdexcept>

namespace engine {

/// Ends the routine or handler that throws it. The engine logs it, and everything else goes on.
class Failure : public std::runtime_error {
public:
    explicit Failure(const QString& parText, std::source_location parPlace = std::source_location::current());

    QString Place() const;

private:
    std::source_location place;
};

/// The object behind a pointer that must not be null; a `Failure` naming `parWhat` when it is.
template <class Pointer>
auto& Require(const Pointer& parPointer, const QString& parWhat,
              std::source_location parPlace = std::source_location::current()) {
    if (!parPointer)
        throw Failure("Missing " + parWhat, parPlace);
    return *parPointer;
}

void LogFailure(const std::exception_ptr& parFailure);

/// Runs `parWork` and logs its failure, if any. Answers whether it ran to its end.
template <class Work>
bool Guard(Work&& parWork) {
    try {
        parWork();
        return true;
    } catch (...) {
        LogFailure(std::current_exception());
        return false;
    }
}

/// `QObject::connect`, except that a failing handler is logged instead of unwinding through Qt.
/// The handler is a lambda or a member of the context, and takes all of the signal's arguments or none.
template <class Sender, class Owner, class... Arguments, class Context, class Handler>
QMetaObject::Connection Subscribe(const Sender& parSender, void (Owner::*parSignal)(Arguments...), Context* parContext,
                                  Handler parHandler) {
    return QObject::connect(static_cast<const Owner*>(parSender), parSignal, parContext, [=](Arguments... parValues) {
        Guard([&] {
            if constexpr (std::is_invocable_v<Handler, Arguments...>)
                std::invoke(parHandler, parValues...);
            else if constexpr (std::is_invocable_v<Handler>)
                parHandler();
            else if constexpr (std::is_invocable_v<Handler, Context*, Arguments...>)
                std::invoke(parHandler, parContext, parValues...);
            else
                std::invoke(parHandler, parContext);
        });
    });
}

} // namespace engine
