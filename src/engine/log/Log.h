#pragma once

#include <QObject>
#include <functional>

namespace engine {

/// The program's log. Any thread may write to it. Entries go to standard error and to `onEntry`.
class Log : public QObject {
    Q_OBJECT

public:
    enum class Kind { Error, Assert, Warning, Log, Exception };
    Q_ENUM(Kind)

    static Log& Get();

    static void Info(const QString& parText) { Write(Kind::Log, parText); }
    static void Warning(const QString& parText) { Write(Kind::Warning, parText); }
    static void Error(const QString& parText) { Write(Kind::Error, parText); }
    static void Write(Kind parKind, const QString& parText, const QString& parStackTrace = {});

    /// Every entry passes through `parMask` before anyone sees it. Set it before other threads start.
    static void SetMask(std::function<QString(const QString&)> parMask);
    static void SetInfoPrinted(bool parIsPrinted);

    /// Routes Qt's and QML's messages here, never as more than warnings.
    static void CaptureQtMessages();

signals:
    /// Raised on the thread that wrote the entry.
    void onEntry(const QString& parCondition, const QString& parStackTrace, engine::Log::Kind parKind);
    /// Raised, beside `onEntry`, for a warning that Qt or QML wrote.
    void onQtWarning(const QString& parText);

private:
    std::function<QString(const QString&)> mask;
    bool isInfoPrinted = true;
};

#ifdef NDEBUG
inline constexpr bool IS_DEBUG_BUILD = false;
#else
inline constexpr bool IS_DEBUG_BUILD = true;
#endif

} // namespace engine
