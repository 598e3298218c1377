/*
 * Joins the avatar and emote tables into one lookup by avatar and kind of emote. Avatars are read
 * first, because emote rows refer to them by name and a row whose avatar is unknown is skipped.
 */
#include "standin/store/EmoteTable.h"

#include "standin/store/Files.h"

namespace standin {

EmoteTable::EmoteTable(const QString& parResourceFolder) {
    // An emote names its avatar by "Avatar" and the avatar's name.
    QMap<QString, qint64> locAvatars;
    for (const QStringList& locRow : ReadTable(parResourceFolder, "cosmetic_items_avatar"))
        if (locRow.size() > 4) {
            locAvatars["Avatar" + locRow[1]] = locRow[0].toLongLong();
            if (locRow[4].toUpper() == "TRUE")
                avatarsOfSets.insert(locRow[0].toLongLong());
        }
    for (const QStringList& locRow : ReadTable(parResourceFolder, "cosmetic_items_emote"))
        if (locRow.size() > 6 && locAvatars.contains(locRow[5]))
            ids[{locAvatars[locRow[5]], locRow[6]}] = locRow[0].toLongLong();
}

qint64 EmoteTable::Find(qint64 parAvatarId, const QString& parEmoteType) const {
    // Avatars outside `avatarsOfSets` are all looked up under id 0.
    return ids.value({avatarsOfSets.contains(parAvatarId) ? parAvatarId : 0, parEmoteType}, -1);
}

} // namespace standin
