#pragma once

#include <QObject>
#include <QStringList>
#include <optional>

namespace Kestrom {

/// One hint of the loading screens, for accounts up to 15 levels above it.
struct LoadingHint {
    QString key;
    int level = 0;
};

/// The hints that the versus splash shows while a match is prepared: the quest's own, or one that suits the level.
class LoadingHintManager : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    void InitialiseLoadingHints();
    /// None when the quest has no hint of its own.
    std::optional<QString> GetQuestLoadingHint(int parQuestId) const;
    /// Empty when no hint suits the account's level.
    QString GetRandomLoadingHint() const;
    static QString GetProperHint(const QString& parHintKey);
    static QStringList LoadCsvFile(const QString& parFileName);

    /// The application's hints; a `Failure` before they are made.
    static LoadingHintManager& Get();

    QList<int> questLoadingHintIds;
    QList<LoadingHint> loadingHints;

private:
    void LoadQuestsLoadingHints();
    void LoadRandomLoadingHints();
};

} // namespace Kestrom
