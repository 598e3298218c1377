/*
 * Funnels messages into one process-wide object. The static calls reach it through Get; Write
 * masks the text, prints a line to standard error and then emits the entry to listeners.
 */
#include "engine/log/Log.h"

#include "engine/text/Convert.h"
#include "engine/text/Markup.h"

#include <cstdio>

namespace engine {

Log& Log::Get() {
    // Never destroyed: libraries still log while the program's statics are torn down.
    static Log* const locLog = new Log;
    return *locLog;
}

void Log::Write(Kind parKind, const QString& parText, const QString& parStackTrace) {
    Log& locLog = Get();
    const QString locText = locLog.mask ? locLog.mask(parText) : parText;
    // Turning info printing off silences only standard error; the signal below still carries those
    // entries, with their markup kept.
    if (parKind != Kind::Log || locLog.isInfoPrinted) {
        const QString locLine = (markup::Strip(locText) + ' ' + parStackTrace).trimmed();
        std::fprintf(stderr, "[%s] %s\n", qUtf8Printable(EnumName(parKind)), qUtf8Printable(locLine));
    }
    emit locLog.onEntry(locText, parStackTrace, parKind);
}

void Log::SetMask(std::function<QString(const QString&)> parMask) {
    Get().mask = std::move(parMask);
}

void Log::SetInfoPrinted(bool parIsPrinted) {
    Get().isInfoPrinted = parIsPrinted;
}

void Log::CaptureQtMessages() {
    qInstallMessageHandler([](QtMsgType parType, const QMessageLogContext&, const QString& parText) {
        if (parType == QtDebugMsg || parType == QtInfoMsg)
            return Info(parText);
        // Critical and fatal messages of Qt end here too, logged as warnings before the separate
        // signal is raised.
        Warning(parText);
        emit Get().onQtWarning(parText);
    });
}

} // namespace engine
