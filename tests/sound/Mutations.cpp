/*
 * Produces malformed input for the sound tests. Whole lines are built up from a name, its parts
 * and their values, while byte damage edits an existing text and borrows the same values for its
 * insertions. Everything random comes from the mutator's one generator, so a result depends on the
 * seed and on every draw made before it; adding or reordering a draw changes all that follows. The
 * two free functions take the run's size and seed from the environment.
 */
#include "sound/Mutations.h"

#include "link/actions/MessageTable.h"

#include <QMetaProperty>

namespace sound {
namespace {

const QStringList& Extremes() {
    // Several numbers sit at or just past an integer limit: 2147483647 fits a signed 32-bit
    // integer, 2147483648 does not. QChar(0) makes a string of one null character, not an empty
    // one, and the last entry is a backslash and an n, not a line break.
    static const QStringList VALUES{"",
                                    "0",
                                    "-1",
                                    "1",
                                    "2147483647",
                                    "2147483648",
                                    "-2147483649",
                                    "9223372036854775807",
                                    "-9223372036854775808",
                                    "99999999999999999999999",
                                    "1e308",
                                    "-1e308",
                                    "nan",
                                    "inf",
                                    "0x1F",
                                    " 7",
                                    "7 ",
                                    "True",
                                    "False",
                                    "true",
                                    "NONE",
                                    "null",
                                    "undefined",
                                    "[]",
                                    "[,]",
                                    "[1,,2]",
                                    "[a,b",
                                    "1,2,3",
                                    "{",
                                    "{\"a\":",
                                    "<b>bold</b>",
                                    "<img src=x>",
                                    "<color=red>",
                                    "<size=900>huge",
                                    "<link=x>click",
                                    "</b>",
                                    "\"quoted\"",
                                    ":",
                                    "a:b:c",
                                    "é漢字🂡",
                                    QString(QChar(0xFFFD)),
                                    QString(QChar(0)),
                                    QString(5000, 'x'),
                                    "PLAYER_1",
                                    "CREATURE",
                                    "COMMON",
                                    "GO_TO_HOME",
                                    "English",
                                    "../../etc/passwd",
                                    "%s%n",
                                    "\\n"};
    return VALUES;
}

} // namespace

QStringList LineMutator::FieldsOf(const QString& parName) {
    if (const auto locFound = fields.constFind(parName); locFound != fields.cend())
        return *locFound;
    QStringList locNames;
    // The action is made from the name alone, just to read its property names. If none is made,
    // the list stays empty.
    if (const auto locAction = Kestrom::MessageTable::Get().Make({parName})) {
        const QMetaObject* locClass = locAction->metaObject();
        // Inherited properties come first in the index, so starting at QObject's own count skips
        // objectName.
        for (int locIndex = QObject::staticMetaObject.propertyCount(); locIndex < locClass->propertyCount(); ++locIndex)
            locNames.append(locClass->property(locIndex).name());
    }
    // An empty result is kept too, so an unknown name is looked up only once.
    return fields[parName] = locNames;
}

// A quarter of the values are numbers, a quarter short texts and half come from the fixed list.
QString LineMutator::Value() {
    switch (random.bounded(4)) {
    case 0:
        // The shift keeps the sign and spreads the sizes: by 0 the number may fill 64 bits, by 56
        // it lies between -128 and 127, by 63 it is 0 or -1.
        return QString::number(qint64(random.generate64()) >> random.bounded(64));
    case 1: {
        QString locText;
        // Zero to eleven printable ASCII characters. These include "|" and ":", so one value can
        // split into further parts or fields.
        for (int locIndex = random.bounded(12); locIndex > 0; --locIndex)
            locText += QChar(char16_t(random.bounded(0x20, 0x7F)));
        return locText;
    }
    default:
        return Extremes()[random.bounded(int(Extremes().size()))];
    }
}

// With known fields, two parts in three pair a real field with a wrong value, one in twelve is a
// pair with a made-up name, and a quarter are bare values.
QString LineMutator::Part(const QStringList& parFields) {
    if (!parFields.isEmpty() && random.bounded(3) > 0)
        return parFields[random.bounded(int(parFields.size()))] + ':' + Value();
    return random.bounded(4) == 0 ? Value() + ':' + Value() : Value();
}

QString LineMutator::Line(const QString& parName) {
    const QStringList locFields = FieldsOf(parName);
    QStringList locParts{parName};
    for (int locCount = random.bounded(1, 9); locCount > 0; --locCount)
        locParts.append(Part(locFields));
    QString locLine = locParts.join('|');
    // The cut never reaches into the name or its "|". For "x|0|nan", seven characters long, it
    // leaves between two and seven, so the line may also stay whole.
    if (random.bounded(8) == 0)
        locLine.truncate(parName.size() + 1 + random.bounded(int(locLine.size() - parName.size())));
    // A line break would start a line without a name, and a line without "|" ends the connection.
    locLine.replace('\n', ' ').replace('\r', ' ');
    return locLine.contains('|') ? locLine : locLine + '|';
}

QByteArray LineMutator::Damage(QByteArray parText) {
    // There is no position to draw in an empty text, so it becomes 1 to 64 copies of one random
    // byte.
    if (parText.isEmpty())
        return QByteArray(1 + random.bounded(64), char(random.bounded(256)));
    for (int locChanges = random.bounded(1, 6); locChanges > 0; --locChanges) {
        const int locAt = random.bounded(int(parText.size()));
        switch (random.bounded(5)) {
        case 0:
            parText[locAt] = char(random.bounded(256));
            break;
        case 1:
            parText.truncate(locAt);
            break;
        case 2:
            parText.insert(locAt, Value().toUtf8());
            break;
        case 3:
            // Up to three neighbouring separators: a start of 1 gives ";", a line break and "|",
            // while a start of 9 has only "<" left.
            parText.insert(locAt, QByteArray(";;\n|:,{[\"<", 10).mid(random.bounded(10), 3));
            break;
        default:
            parText.remove(locAt, random.bounded(1, 40));
        }
        // A cut at 0 or a removal can leave nothing, and the next round needs at least one byte to
        // pick a position.
        if (parText.isEmpty())
            break;
    }
    return parText;
}

// The division rounds down but never below one: 1000 lines over 300 names give 3 each, and 200
// over 300 still give 1 each, more than the total asked for. A count of zero divides by one.
int LinesPerName(int parNameCount, int parDefaultTotal) {
    const int locTotal = qEnvironmentVariableIntValue("QUORIN_FUZZ_LINES");
    return std::max(1, (locTotal > 0 ? locTotal : parDefaultTotal) / std::max(1, parNameCount));
}

quint32 Seed() {
    const int locSeed = qEnvironmentVariableIntValue("QUORIN_FUZZ_SEED");
    return locSeed > 0 ? quint32(locSeed) : 1;
}

} // namespace sound
