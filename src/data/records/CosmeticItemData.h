#pragma once

#include "data/Utils.h"
#include "data/store/Data.h"
#include "engine/text/Convert.h"

#include <QMap>

namespace Kestrom {

/// The base of everything that changes only how a player looks to others.
class CosmeticItemData : public Data {
    Q_OBJECT

public:
    using Data::Data;

    FIELD(QString, reference);
    FIELD(Kestrom::ItemRarity, itemRarity);
    FIELD(bool, isHidden);
    FIELD(bool, isItemInSet);

    virtual CosmeticItemType GetCosmeticType() const = 0;
    /// A name to look up among the packaged resources, never a path: the server can set the reference.
    QString GetTemplateName() const {
        return Utils::ToUpperCamelCase(engine::EnumName(GetCosmeticType()), true) + "s/" + reference + "Prefab";
    }
};

/// Something that one avatar can say during a match.
class Emote : public CosmeticItemData {
    Q_OBJECT

public:
    using CosmeticItemData::CosmeticItemData;
    CosmeticItemType GetCosmeticType() const override { return CosmeticItemType::EMOTE; }

    FIELD(Kestrom::EmoteType, emoteType);
    FIELD(qint64, avatarId);
};

/// A player's portrait.
class Avatar : public CosmeticItemData {
    Q_OBJECT

public:
    using CosmeticItemData::CosmeticItemData;
    CosmeticItemType GetCosmeticType() const override { return CosmeticItemType::AVATAR; }

    FIELD(int, playedGamesCount);

    void AddEmote(Emote* parEmote) { emotes.insert(parEmote->emoteType, parEmote); }
    const QMap<EmoteType, Emote*>& GetEmote() const { return emotes; }

private:
    QMap<EmoteType, Emote*> emotes;
};

/// The back of a player's cards.
class CardBack : public CosmeticItemData {
    Q_OBJECT

public:
    using CosmeticItemData::CosmeticItemData;
    CosmeticItemType GetCosmeticType() const override { return CosmeticItemType::CARD_BACK; }
};

/// The look of a player's orb.
class Orb : public CosmeticItemData {
    Q_OBJECT

public:
    using CosmeticItemData::CosmeticItemData;
    CosmeticItemType GetCosmeticType() const override { return CosmeticItemType::ORB; }
};

/// The look of the wells on a player's side.
class Well : public CosmeticItemData {
    Q_OBJECT

public:
    using CosmeticItemData::CosmeticItemData;
    CosmeticItemType GetCosmeticType() const override { return CosmeticItemType::WELL; }
};

} // namespace Kestrom
