#pragma once

#include <QList>
#include <QRandomGenerator>
#include <QStringList>

namespace sound {

/// One line that a server sent, and on which connection.
struct SentLine {
    bool isGame = false;
    QString text;

    bool operator==(const SentLine&) const = default;
};

/// What the stand-in sent one client over a real journey, as it records it: "w LINE" for the world connection and
/// "g LINE" for a match's, in the order in which they went out.
struct Journey {
    /// The file's name without its folder and extension.
    QString name;
    QList<SentLine> lines;
};

/// The journeys under tests/sound/journeys/. Throws when one cannot be read.
QList<Journey> LoadJourneys();

/// Journeys damaged as a broken server or network might: a stretch of one, cut off at both ends, with blocks of
/// its lines moved, repeated or dropped, a match's lines played after its end or before its start, lines of one
/// connection sent on the other, a second "$signInSuccess", data for records that are not made yet, and lines cut
/// off inside.
class SessionDamage {
public:
    explicit SessionDamage(quint32 parSeed) : random(parSeed) {}

    QList<SentLine> Damage(const Journey& parJourney);
    /// What was done to the last session, one change a line, for a failure's report.
    QStringList changes;

private:
    using Lines = QList<SentLine>;
    /// Where a block of lines starts, and how many.
    std::pair<qsizetype, qsizetype> Block(const Lines& parLines);
    void Move(Lines& parLines);
    void Repeat(Lines& parLines);
    void Drop(Lines& parLines);
    void MatchOutOfPlace(Lines& parLines);
    void OtherConnection(Lines& parLines);
    void SecondSignIn(Lines& parLines, const Journey& parJourney);
    void DataBeforeItsRecord(Lines& parLines);
    void CutInside(Lines& parLines);

    QRandomGenerator random;
};

} // namespace sound
