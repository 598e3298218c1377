#pragma once

// Commands of the driver for the benchmarks that play the game through: a command that fails ends the program, with
// a picture of the screen in the temporary folder.

#include "drive/Driver.h"

#include <QDir>
#include <QJsonDocument>

#include <cstdio>

namespace bench {

/// The client that the commands go to.
inline drive::Driver* commanded = nullptr;

inline bool Try(const QString& parCommand) {
    return commanded->Execute(parCommand)["ok"].toBool();
}

[[noreturn]] inline void Fail(const QString& parWhat) {
    std::fprintf(stderr, "%s\n", qPrintable(parWhat));
    commanded->Execute("shot " + QDir::temp().filePath("bench-failed.png"));
    std::fflush(stderr);
    std::_Exit(1);
}

inline void Do(const QString& parCommand) {
    const QJsonObject locAnswer = commanded->Execute(parCommand);
    if (!locAnswer["ok"].toBool())
        Fail(QString("\"%1\" failed: %2")
                 .arg(parCommand, QString::fromUtf8(QJsonDocument(locAnswer).toJson(QJsonDocument::Compact))));
}

/// Runs until the screen state is current, and then while its scene slides in.
inline void AwaitState(const QString& parState) {
    for (int locTry = 0; commanded->Execute("state")["value"].toString() != parState; ++locTry)
        if (locTry == 600)
            Fail("The screen never became " + parState);
        else
            Do("wait 0.2");
    Do("wait 1.5");
}

/// From the sign-in screen to home, as Maren.
inline void SignIn() {
    Do("await WelcomeLayout 120");
    Do("wait 1");
    for (const char* locButton : {"connectWithAnotherAccountButton", "alreadyHaveAnAccountButton"})
        if (Try(QString("await WelcomeLayout.%1 0.5").arg(locButton)))
            Do(QString("click WelcomeLayout.%1").arg(locButton));
    for (const auto& [locField, locText] :
         {std::pair{"userNameInputField", "Maren"}, {"passwordInputField", "lighthouse"}}) {
        Do(QString("click WelcomeLayout.%1").arg(locField));
        Do("key Ctrl+A");
        Do(QString("type %1").arg(locText));
    }
    Do("click WelcomeLayout.firstConnectionLoginButton");
    AwaitState("HomeState");
}

} // namespace bench
