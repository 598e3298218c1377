/*
 * Records where a failure was thrown, and logs whatever exception reaches the engine, with its
 * place when it is a `Failure`.
 */
#include "engine/log/Failure.h"

namespace engine {

Failure::Failure(const QString& parText, std::source_location parPlace)
    : std::runtime_error(parText.toStdString()), place(parPlace) {}

QString Failure::Place() const {
    return QString("at %1:%2").arg(QString(place.file_name()).section('/', -1)).arg(place.line());
}

void LogFailure(const std::exception_ptr& parFailure) {
    try {
        // Rethrowing is how the type is found again; the pointer must not be null.
        std::rethrow_exception(parFailure);
    } catch (const Failure& locFailure) {
        Log::Write(Log::Kind::Exception, locFailure.what(), locFailure.Place());
    } catch (const std::exception& locFailure) {
        Log::Write(Log::Kind::Exception, locFailure.what());
    } catch (...) {
        Log::Write(Log::Kind::Exception, "Unknown failure");
    }
}

} // namespace engine
