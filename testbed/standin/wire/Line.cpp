/*
 * Splits a command at each '|', then each part at its first ':', so a value may hold colons
 * itself.
 */
#include "standin/wire/Line.h"

namespace standin {

Command Command::Parse(const QString& parText) {
    QStringList locParts = parText.split('|');
    Command locCommand{locParts.takeFirst()};
    for (const QString& locPart : locParts)
        locCommand.parameters[locPart.section(':', 0, 0)] = locPart.section(':', 1);
    return locCommand;
}

} // namespace standin
