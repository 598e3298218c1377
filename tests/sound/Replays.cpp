/*
 * Reads recorded sessions from disk and makes damaged variants of them. LoadJourneys parses the
 * files into lists of lines; Damage copies a stretch of one and runs one to four randomly chosen
 * changes over the copy, each working on what the one before left. The draws come from one
 * generator that the constructor seeds, so the same seed and the same calls in the same order give
 * the same sessions, and an added draw shifts those after it. Each change also notes itself in
 * `changes`.
 */
#include "sound/Replays.h"

#include "support/ClientTest.h"

#include <QDirIterator>

namespace sound {
namespace {

/// The data lines that change a record that a "$sset" makes.
const QStringList DATA_CHANGES{"$set", "$add", "$remove", "$setQuantity", "$setDataIds"};

// A line without a '|' is its own name as a whole.
QString NameOf(const SentLine& parLine) {
    return parLine.text.section('|', 0, 0);
}

/// "id:N" among the parts, or empty.
QString IdOf(const SentLine& parLine) {
    // The prefix stays in the result and whole parts are compared, so "id:12" does not match
    // "id:123".
    for (const QString& locPart : parLine.text.split('|'))
        if (locPart.startsWith("id:"))
            return locPart;
    return {};
}

/// The first and last index of the match's lines, its creation to its stop; none without a match.
std::optional<std::pair<qsizetype, qsizetype>> MatchSpan(const QList<SentLine>& parLines) {
    qsizetype locFirst = -1;
    qsizetype locLast = -1;
    // The last stop counts, so matches in a row form one span: a creation at 10 and stops at 40
    // and 90 give 10 to 90. A stop before the first creation is passed over, as in a stretch that
    // begins inside a match.
    for (qsizetype locIndex = 0; locIndex < parLines.size(); ++locIndex) {
        const QString locName = NameOf(parLines[locIndex]);
        if (locFirst < 0 && locName == "*createGame")
            locFirst = locIndex;
        if (locFirst >= 0 && locName == "$stopGame")
            locLast = locIndex;
    }
    if (locFirst < 0)
        return std::nullopt;
    // Without a stop, as when the stretch was cut before it, the match runs to the last line.
    return std::pair(locFirst, locLast < 0 ? parLines.size() - 1 : locLast);
}

} // namespace

QList<Journey> LoadJourneys() {
    QList<Journey> locJourneys;
    QStringList locFiles;
    for (QDirIterator locFound(test::SourceFolder() + "/tests/sound/journeys", {"*.lines"}); locFound.hasNext();)
        locFiles.append(locFound.next());
    // A folder is walked in no fixed order; sorting gives the same list of journeys on each
    // machine.
    locFiles.sort();
    for (const QString& locPath : locFiles) {
        QFile locFile(locPath);
        if (!locFile.open(QIODevice::ReadOnly | QIODevice::Text))
            throw engine::Failure("cannot read " + locPath);
        Journey locJourney{QFileInfo(locPath).completeBaseName(), {}};
        for (const QString& locLine : QString::fromUtf8(locFile.readAll()).split('\n', Qt::SkipEmptyParts)) {
            // Blank lines are already skipped. Anything else needs its prefix and at least one
            // character after it, or the whole load fails.
            if (locLine.size() < 3 || (!locLine.startsWith("w ") && !locLine.startsWith("g ")))
                throw engine::Failure(QString("%1: not a recorded line: %2").arg(locPath, locLine));
            locJourney.lines.append({locLine[0] == 'g', locLine.mid(2)});
        }
        locJourneys.append(locJourney);
    }
    // An empty list would let a test that loops over the journeys pass without replaying one.
    if (locJourneys.isEmpty())
        throw engine::Failure("no journeys in tests/sound/journeys");
    return locJourneys;
}

std::pair<qsizetype, qsizetype> SessionDamage::Block(const Lines& parLines) {
    // Needs at least one line. The length is 1 to 30, but never reaches past the end: from 90 in a
    // list of 100 it is 1 to 10.
    const qsizetype locStart = random.bounded(int(parLines.size()));
    const qsizetype locLength = 1 + random.bounded(int(std::min<qsizetype>(parLines.size() - locStart, 30)));
    return {locStart, locLength};
}

void SessionDamage::Move(Lines& parLines) {
    const auto [locStart, locLength] = Block(parLines);
    const Lines locBlock = parLines.mid(locStart, locLength);
    parLines.remove(locStart, locLength);
    // Drawn after the removal, so it counts in the shortened list, where the added 1 allows the
    // very end. It may equal the old start, which changes nothing.
    const qsizetype locTo = random.bounded(int(parLines.size() + 1));
    for (qsizetype locIndex = 0; locIndex < locBlock.size(); ++locIndex)
        parLines.insert(locTo + locIndex, locBlock[locIndex]);
    changes.append(QString("moved %1 lines from %2 to %3").arg(locLength).arg(locStart).arg(locTo));
}

void SessionDamage::Repeat(Lines& parLines) {
    const auto [locStart, locLength] = Block(parLines);
    const Lines locBlock = parLines.mid(locStart, locLength);
    // The copy lands behind the original, never inside or before it: for 5 lines from 10 in a list
    // of 100, anywhere from 15 to 100.
    const qsizetype locTo = locStart + locLength + random.bounded(int(parLines.size() - locStart - locLength + 1));
    for (qsizetype locIndex = 0; locIndex < locBlock.size(); ++locIndex)
        parLines.insert(locTo + locIndex, locBlock[locIndex]);
    changes.append(QString("repeated %1 lines from %2 at %3").arg(locLength).arg(locStart).arg(locTo));
}

void SessionDamage::Drop(Lines& parLines) {
    const auto [locStart, locLength] = Block(parLines);
    // A short list may end up empty here, which Damage checks before its next change.
    parLines.remove(locStart, locLength);
    changes.append(QString("dropped %1 lines from %2").arg(locLength).arg(locStart));
}

void SessionDamage::MatchOutOfPlace(Lines& parLines) {
    const auto locSpan = MatchSpan(parLines);
    if (!locSpan)
        return Move(parLines);
    const auto [locFirst, locLast] = *locSpan;
    const qsizetype locStart = locFirst + random.bounded(int(locLast - locFirst + 1));
    // Clipped at the match's last line, so that no line from outside the match moves along.
    const qsizetype locLength = 1 + random.bounded(int(std::min<qsizetype>(locLast - locStart + 1, 40)));
    const Lines locBlock = parLines.mid(locStart, locLength);
    parLines.remove(locStart, locLength);
    // After the match's end, or before its start.
    const bool locIsAfter = random.bounded(2) == 0;
    // The first index behind the rest of the match, now that the block is gone. With a match at 10
    // to 49 in 100 lines and 5 of them taken, this is 45: "after" draws from 45 to 95, "before"
    // from 0 to 10. A block from the match's own edge may land where it was.
    const qsizetype locEnd = locLast + 1 - locLength;
    const qsizetype locTo =
        locIsAfter ? locEnd + random.bounded(int(parLines.size() - locEnd + 1)) : random.bounded(int(locFirst + 1));
    for (qsizetype locIndex = 0; locIndex < locBlock.size(); ++locIndex)
        parLines.insert(locTo + locIndex, locBlock[locIndex]);
    changes.append(QString("moved %1 lines of the match from %2 to %3, %4 it")
                       .arg(locLength)
                       .arg(locStart)
                       .arg(locTo)
                       .arg(locIsAfter ? "after" : "before"));
}

void SessionDamage::OtherConnection(Lines& parLines) {
    const auto [locStart, locLength] = Block(parLines);
    // Only the connection changes; text and order stay.
    for (qsizetype locIndex = locStart; locIndex < locStart + locLength; ++locIndex)
        parLines[locIndex].isGame = !parLines[locIndex].isGame;
    changes.append(QString("sent %1 lines from %2 on the other connection").arg(locLength).arg(locStart));
}

void SessionDamage::SecondSignIn(Lines& parLines, const Journey& parJourney) {
    SentLine locSignIn{false, "$signInSuccess|"};
    // Looks through the whole journey, since the damaged stretch may not hold the sign-in. The
    // last one wins, and the bare line above stands in if there is none.
    for (const SentLine& locLine : parJourney.lines)
        if (NameOf(locLine) == "$signInSuccess")
            locSignIn = locLine;
    const qsizetype locTo = random.bounded(int(parLines.size() + 1));
    parLines.insert(locTo, locSignIn);
    changes.append(QString("a second \"$signInSuccess\" at %1").arg(locTo));
}

void SessionDamage::DataBeforeItsRecord(Lines& parLines) {
    QList<qsizetype> locChanges;
    for (qsizetype locIndex = 0; locIndex < parLines.size(); ++locIndex)
        if (DATA_CHANGES.contains(NameOf(parLines[locIndex])) && !IdOf(parLines[locIndex]).isEmpty())
            locChanges.append(locIndex);
    if (locChanges.isEmpty())
        return Move(parLines);
    const qsizetype locFrom = locChanges[random.bounded(int(locChanges.size()))];
    // Taken out before the search, so that the indexes below fit the list that it is put back
    // into.
    SentLine locChange = parLines.takeAt(locFrom);
    const QString locId = IdOf(locChange);
    // Either before the line that makes its record, or about a record that nothing makes.
    qsizetype locMaker = 0;
    while (locMaker < parLines.size() && !(NameOf(parLines[locMaker]) == "$sset" && IdOf(parLines[locMaker]) == locId))
        ++locMaker;
    // Without a maker, and in a third of the other cases, the line gets an id from 900000000 up
    // and lands no later than where it stood.
    if (locMaker == parLines.size() || random.bounded(3) == 0) {
        locChange.text.replace(locId, QString("id:%1").arg(900000000 + random.bounded(100000)));
        locMaker = std::min(locFrom, parLines.size());
    }
    // Index locMaker itself is still in time, since inserting there pushes the maker one further:
    // with the maker at 12, 0 to 12 all come before it.
    const qsizetype locTo = random.bounded(int(locMaker + 1));
    parLines.insert(locTo, locChange);
    changes.append(QString("data line %1 moved to %2, before its record: %3")
                       .arg(locFrom)
                       .arg(locTo)
                       .arg(locChange.text.left(80)));
}

void SessionDamage::CutInside(Lines& parLines) {
    const qsizetype locIndex = random.bounded(int(parLines.size()));
    QString& locText = parLines[locIndex].text;
    // Keeps at least one character and loses at least one: 20 characters become 1 to 19. A line of
    // a single character stays as it is.
    locText.truncate(1 + random.bounded(int(std::max<qsizetype>(locText.size() - 1, 1))));
    changes.append(QString("line %1 cut to %2").arg(locIndex).arg(locText.left(80)));
}

QList<SentLine> SessionDamage::Damage(const Journey& parJourney) {
    changes.clear();
    // A stretch of the journey, cut off at both ends; now and then the whole of it.
    const qsizetype locSize = parJourney.lines.size();
    qsizetype locStart = 0;
    qsizetype locLength = locSize;
    // Three times out of four: 20 to 419 lines from a random start, fewer where the journey ends
    // sooner.
    if (random.bounded(4) > 0) {
        locStart = random.bounded(int(locSize));
        locLength = std::min<qsizetype>(locSize - locStart, 20 + random.bounded(400));
    }
    Lines locLines = parJourney.lines.mid(locStart, locLength);
    changes.append(QString("%1, lines %2 to %3").arg(parJourney.name).arg(locStart).arg(locStart + locLength));
    // The changes draw positions from the list's size, so they stop once a drop has emptied it.
    // Positions noted in `changes` count in the list as it was at that change, not in the journey.
    for (int locCount = 1 + random.bounded(4); locCount > 0 && !locLines.isEmpty(); --locCount)
        switch (random.bounded(8)) {
        case 0:
            Move(locLines);
            break;
        case 1:
            Repeat(locLines);
            break;
        case 2:
            Drop(locLines);
            break;
        case 3:
            MatchOutOfPlace(locLines);
            break;
        case 4:
            OtherConnection(locLines);
            break;
        case 5:
            SecondSignIn(locLines, parJourney);
            break;
        case 6:
            DataBeforeItsRecord(locLines);
            break;
        default:
            CutInside(locLines);
        }
    return locLines;
}

} // namespace sound
