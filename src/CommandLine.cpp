/*
 * Turns the arguments into a checked configuration and tool name, or ends the process. All the
 * parsing happens in the constructor, so a finished object holds valid options. RequireDisplay is
 * a separate call, which lets --help and --version work without a display.
 */
#include "CommandLine.h"

#include "app/dev/DevTools.h"
#include "engine/log/Failure.h"
#include "engine/platform/Platform.h"

#include <QFileInfo>
#include <cstdio>

namespace Kestrom {

CommandLine::CommandLine(int parCount, char** parArguments, const QString& parDescription,
                         const QList<QCommandLineOption>& parOptions)
    : program(QFileInfo(parArguments[0]).fileName()) {
    parser.setApplicationDescription(parDescription);
    parser.addOptions(
        {{{"h", "help"}, "Shows this help."},
         {"version", "Shows the version."},
         {"config", "Reads the settings from <FILE>.", "FILE"},
         {"tool", "Starts a developer tool instead of the game: " + DevTools::Names().join(", ") + ".", "NAME"}});
    parser.addOptions(parOptions);
    // parse() only reports mistakes and does not exit by itself. It is checked before --help, so
    // an unknown option next to --help still ends in an error.
    if (!parser.parse(QStringList(parArguments, parArguments + parCount)))
        Fail(parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        Fail("unexpected argument " + parser.positionalArguments().first());

    if (parser.isSet("help") || parser.isSet("version")) {
        // The first line of helpText() is Qt's own usage line, which takes the program name from
        // the application object. It is cut off and replaced by one built from argv[0].
        const QString locHelp = "Usage: " + program + " [options]\n" + parser.helpText().section('\n', 1).trimmed();
        std::puts(qUtf8Printable(parser.isSet("help") ? locHelp : program + ' ' + Configuration::ProgramVersion()));
        std::exit(EXIT_SUCCESS);
    }
    tool = parser.value("tool");
    if (parser.isSet("tool") && !DevTools::Names().contains(tool))
        Fail("there is no tool " + tool + "; there are " + DevTools::Names().join(", "));
    try {
        // Without --config the configuration keeps its defaults.
        if (parser.isSet("config"))
            configuration = Configuration::Load(parser.value("config"));
    } catch (const engine::Failure& locFailure) {
        Fail(locFailure.what());
    }
}

// std::exit does not unwind the stack, so destructors of the callers' local objects do not run.
void CommandLine::Fail(const QString& parReason) const {
    std::fprintf(stderr, "%s: %s\n", qUtf8Printable(program), qUtf8Printable(parReason));
    std::exit(EXIT_FAILURE);
}

void CommandLine::RequireDisplay() const {
    if (const QString locProblem = engine::FindDisplayProblem(); !locProblem.isEmpty())
        Fail(locProblem);
}

} // namespace Kestrom
