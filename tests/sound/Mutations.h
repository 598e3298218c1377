#pragma once

#include <QHash>
#include <QRandomGenerator>
#include <QStringList>

namespace sound {

/// Damaged server lines, from one seeded source of chance: the right name with parts that are wrong in kind,
/// size or number. Each line keeps a "|" and holds no line break, so that it reaches the actions rather than
/// ending the connection.
class LineMutator {
public:
    explicit LineMutator(quint32 parSeed) : random(parSeed) {}

    /// The name, without the sequence number.
    QString Line(const QString& parName);
    /// Bytes of a well-formed text, changed in a few places: for tables, language files and answers.
    QByteArray Damage(QByteArray parText);

    QRandomGenerator random;

private:
    QString Value();
    QString Part(const QStringList& parFields);
    QStringList FieldsOf(const QString& parName);

    QHash<QString, QStringList> fields;
};

/// How many lines of each name a run sends: QUORIN_FUZZ_LINES in all, or the default.
int LinesPerName(int parNameCount, int parDefaultTotal);
/// QUORIN_FUZZ_SEED, or 1.
quint32 Seed();

} // namespace sound
