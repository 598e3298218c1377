#pragma once

#include "app/Configuration.h"

#include <QCommandLineParser>

namespace Kestrom {

/// Reads the options that every program built on the client has, before Qt looks for a display.
/// It answers --help and --version itself, and ends the program with one line on any mistake.
class CommandLine {
public:
    CommandLine(int parCount, char** parArguments, const QString& parDescription,
                const QList<QCommandLineOption>& parOptions = {});

    [[noreturn]] void Fail(const QString& parReason) const;
    void RequireDisplay() const;

    QCommandLineParser parser;
    Configuration configuration;
    /// The developer tool to start instead of the game; empty for the game.
    QString tool;

private:
    QString program;
};

} // namespace Kestrom
