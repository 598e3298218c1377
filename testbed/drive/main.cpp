/*
 * Reads commands from standard input line by line, has the driver carry them out, and writes one
 * line of JSON for each. With stepped time it blocks on input, so the game stands still between
 * commands. In realtime it runs frames for as long as no input waits. The loop ends when the
 * engine quits or the input does.
 */
#include "CommandLine.h"
#include "drive/Driver.h"
#include "engine/text/Convert.h"

#include <QJsonDocument>
#include <iostream>
#include <poll.h>
#include <unistd.h>

namespace {

drive::DriverOptions ReadOptions(const Kestrom::CommandLine& parCommandLine) {
    const QCommandLineParser& locParser = parCommandLine.parser;
    const QString locSize = locParser.value("size");
    const drive::DriverOptions locOptions{{locSize.section('x', 0, 0).toInt(), locSize.section('x', 1).toInt()},
                                          engine::TryParse<double>(locParser.value("dpi")).value_or(-1),
                                          locParser.isSet("realtime")};
    // A size without an "x" gives a height of 0, and words give 0 as well, so both end up here.
    if (locOptions.size.isEmpty())
        parCommandLine.Fail("--size must look like 1280x720");
    if (locOptions.dpi < 0)
        parCommandLine.Fail("--dpi must be a number");
    return locOptions;
}

bool IsInputWaiting() {
    pollfd locInput{STDIN_FILENO, POLLIN};
    // Lines already drawn into the stream's buffer no longer show on the descriptor, so both are
    // asked.
    return std::cin.rdbuf()->in_avail() > 0 || poll(&locInput, 1, 0) > 0;
}

} // namespace

int main(int argc, char** argv) {
    const Kestrom::CommandLine locCommandLine(
        argc, argv, "The game, played by commands from standard input.",
        {{"size", "The size of the window and of the screen.", "WxH", "1920x1080"},
         {"dpi", "The density of the screen.", "N", "96"},
         {"realtime", "Lets time run by itself."}});
    const drive::DriverOptions locOptions = ReadOptions(locCommandLine);
    locCommandLine.RequireDisplay();
    engine::Application locApplication(argc, argv);

    drive::Driver locDriver(locCommandLine.configuration, Kestrom::Client::NativeSetup(locCommandLine.configuration),
                            locOptions);
    locDriver.Start(locCommandLine.tool);
    std::ios::sync_with_stdio(false);
    for (std::string locLine; !engine::Engine::Get().IsQuitting();) {
        // Reading without input would block and stop the frames.
        if (locOptions.isRealtime && !IsInputWaiting()) {
            locDriver.RunFrame();
            continue;
        }
        if (!std::getline(std::cin, locLine))
            break;
        const QJsonObject locAnswer = locDriver.Execute(QString::fromStdString(locLine).remove('\r'));
        // Written by hand, because a JSON object would sort "error" before "ok".
        const bool locIsOk = locAnswer["ok"].toBool();
        // A JSON document holds an array or an object but no bare value, so the value is wrapped
        // in an array and the brackets are cut off again: ["abc"] gives "abc".
        const QByteArray locValue =
            QJsonDocument(QJsonArray{locAnswer[locIsOk ? "value" : "error"]}).toJson(QJsonDocument::Compact);
        // The flush at the end matters: whoever drives this through a pipe waits for the answer.
        std::cout << (locIsOk ? R"({"ok":true,"value":)" : R"({"ok":false,"error":)")
                  << locValue.mid(1).chopped(1).constData() << '}' << std::endl;
    }
}
