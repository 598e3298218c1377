#pragma once

#include <QMap>
#include <QSet>
#include <QString>

namespace standin {

/// Which emote a player's avatar says for each kind of emote, from the packaged cosmetic tables. An avatar of a set
/// speaks with emotes of its own; every other avatar speaks with those of the first avatar.
class EmoteTable {
public:
    explicit EmoteTable(const QString& parResourceFolder);

    /// The emote's id, or -1 when the avatar has none of that kind.
    qint64 Find(qint64 parAvatarId, const QString& parEmoteType) const;

private:
    /// Keyed by the avatar's id and the kind's name.
    QMap<std::pair<qint64, QString>, qint64> ids;
    QSet<qint64> avatarsOfSets;
};

} // namespace standin
