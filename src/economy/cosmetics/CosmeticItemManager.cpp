/*
 * Loads the cosmetic tables into two indexes, one by type and id and one by reference, and builds
 * visuals from them. Each accepted row becomes a record through MakeRecord, an emote is joined to
 * its avatar, and the record then enters both indexes. The same row loop serves the template
 * check, which fills neither. A visual request goes from reference to id, then to a template found
 * by name, and last to a copy initialised with the record. Loading must come first, since lookups
 * find nothing in empty indexes.
 */
#include "economy/cosmetics/CosmeticItemManager.h"

#include "data/ResourceManager.h"
#include "data/records/Account.h"
#include "data/store/DataManager.h"
#include "economy/cosmetics/ItemVisualLayout.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Templates.h"
#include "engine/scene/Objects.h"
#include "engine/text/Format.h"

namespace Kestrom {
namespace {

using Column = CosmeticItemManager::CosmeticItemColumn;
// Emote rows carry two fields after the shared columns. The last shared one, IS_SET_ITEM, is 4, so
// these start at 5, and a new shared column must shift them.
constexpr int AVATAR_COLUMN = 5;
constexpr int EMOTE_TYPE_COLUMN = 6;

// A row too short for the column gives an empty string, not an error: one that stops after its
// rarity reads as not hidden and not in a set.
QString Field(const QStringList& parFields, Column parColumn) {
    return parFields.value(int(parColumn));
}

bool IsTrue(const QString& parText) {
    return parText.toUpper() == "TRUE";
}

/// Rows of a table: the first line is a header whatever it holds, and a row without an id is skipped.
QList<QStringList> ReadRows(const QString& parName) {
    const auto locText = engine::Resources::Get().LoadText(parName);
    QStringList locLines = engine::Require(locText, "table " + parName).split('\n', Qt::SkipEmptyParts);
    if (!locLines.isEmpty())
        locLines.removeFirst();
    QList<QStringList> locRows;
    for (const QString& locLine : locLines) {
        static const QRegularExpression SEPARATORS("[;\r]");
        // Splitting on the carriage return too keeps it out of the last field of a CRLF line:
        // "3;Fox\r" gives "3", "Fox" and an empty field. A line holding only "\r" has an empty id
        // and is skipped.
        QStringList locFields = locLine.split(SEPARATORS);
        if (!Field(locFields, Column::ID).isEmpty())
            locRows.append(std::move(locFields));
    }
    return locRows;
}

// Takes the record from the store when there is one; otherwise allocates a plain one, which the
// caller must delete. The cast is unchecked, so the type's value must lead the store to a cosmetic
// record.
CosmeticItemData* MakeRecord(CosmeticItemType parType, qint64 parId) {
    if (ApplicationManager::dataManager) {
        DataManager& locStore = DataManager::Get();
        return static_cast<CosmeticItemData*>(
            locStore.DataNew(parId, locStore.GetTypeValue(engine::EnumName(parType))));
    }
    // Checking outside the game, with no store to register in.
    switch (parType) {
    case CosmeticItemType::AVATAR:
        return new Avatar(parId);
    case CosmeticItemType::CARD_BACK:
        return new CardBack(parId);
    case CosmeticItemType::EMOTE:
        return new Emote(parId);
    case CosmeticItemType::ORB:
        return new Orb(parId);
    default:
        return new Well(parId);
    }
}

bool HasTemplate(const CosmeticItemData& parItem) {
    QQmlComponent* locTemplate = engine::Templates::Get().Find(parItem.GetTemplateName());
    if (!locTemplate) {
        engine::Log::Error("[<color=red>" + parItem.GetTemplateName() + "</color>] not found");
        return false;
    }
    // Finding a template does not prove that it can be built, so a copy without a parent is made
    // as a trial and then destroyed.
    QQuickItem* locCopy = engine::InstantiateItem(locTemplate, nullptr);
    if (!locCopy) {
        engine::Log::Error("[<color=red>" + parItem.GetTemplateName() + "</color>] cannot be made");
        return false;
    }
    engine::Destroy(locCopy);
    return true;
}

// Ties both ways: the emote stores the avatar's id, and the avatar lists the emote. The avatar
// field must hold the full reference, type prefix included, since that is the key of parItems. An
// unknown avatar, or a second emote of one type for the same avatar, throws.
void LinkEmote(Emote& parEmote, const QStringList& parFields, const CosmeticItemManager::ItemsByReference& parItems) {
    auto* locAvatar = dynamic_cast<Avatar*>(parItems.value(parFields.value(AVATAR_COLUMN)));
    if (!locAvatar)
        throw engine::Failure("No avatar " + parFields.value(AVATAR_COLUMN) + " for " + parEmote.reference);
    parEmote.emoteType = engine::Parse<EmoteType>(parFields.value(EMOTE_TYPE_COLUMN));
    parEmote.avatarId = locAvatar->id;
    if (locAvatar->GetEmote().contains(parEmote.emoteType))
        throw engine::Failure(parEmote.reference + " is a second emote of its kind for " + locAvatar->reference);
    locAvatar->AddEmote(&parEmote);
}

} // namespace

// The order counts: emotes look up their avatars among the items already loaded, so AVATAR must
// stay ahead of EMOTE.
const QList<std::pair<CosmeticItemType, QString>> CosmeticItemManager::itemFilenames{
    {CosmeticItemType::AVATAR, "cosmetic_items_avatar"},
    {CosmeticItemType::CARD_BACK, "cosmetic_items_card_back"},
    {CosmeticItemType::EMOTE, "cosmetic_items_emote"},
    {CosmeticItemType::ORB, "cosmetic_items_orb"},
    {CosmeticItemType::WELL, "cosmetic_items_well"}};

void CosmeticItemManager::InitialiseCosmeticItems() {
    InitialiseCosmeticItems(false, &cosmeticItemDatas, &cosmeticItemDataByReferences);
}

// Check mode is called with null maps, so code that touches them must stay behind the
// parDoesCheckItems tests. Only the template check can lower the result; a load that finishes
// returns true.
bool CosmeticItemManager::InitialiseCosmeticItems(bool parDoesCheckItems, ItemsById* parCosmeticItemDatas,
                                                  ItemsByReference* parCosmeticItemDataByReferences) {
    bool locIsComplete = true;
    for (const auto& [locType, locFilename] : itemFilenames) {
        const QString locPrefix = Utils::ToUpperCamelCase(engine::EnumName(locType), true);
        for (const QStringList& locFields : ReadRows(locFilename)) {
            // A broken row is a fault of the content: it costs that item only.
            engine::Guard([&] {
                const int locId = engine::Parse<int>(Field(locFields, Column::ID));
                const QString locReference = locPrefix + Field(locFields, Column::NAME);
                const auto locRarity = engine::Parse<ItemRarity>(Field(locFields, Column::RARITY).toUpper());
                // The first row wins. References must be unique across all types, ids only within
                // one: an avatar 3 and an orb 3 can coexist, but a second orb 3 is refused before
                // a record is made for it.
                if (!parDoesCheckItems && (parCosmeticItemDataByReferences->contains(locReference) ||
                                           parCosmeticItemDatas->value(locType).byId.contains(locId)))
                    throw engine::Failure("A second cosmetic item " + locReference);

                CosmeticItemData* locItem = MakeRecord(locType, locId);
                locItem->reference = locReference;
                locItem->isHidden = IsTrue(Field(locFields, Column::IS_HIDDEN));
                locItem->itemRarity = locRarity;
                locItem->isItemInSet = IsTrue(Field(locFields, Column::IS_SET_ITEM));
                if (parDoesCheckItems) {
                    locIsComplete &= HasTemplate(*locItem);
                    // Without a store the record was allocated just for this check; with one it
                    // belongs to the store and must not be deleted here.
                    if (!ApplicationManager::dataManager)
                        delete locItem;
                    return;
                }
                // Linking comes before the inserts below, so an emote whose avatar is unknown
                // enters neither index.
                if (auto* locEmote = qobject_cast<Emote*>(locItem))
                    LinkEmote(*locEmote, locFields, *parCosmeticItemDataByReferences);
                parCosmeticItemDataByReferences->insert(locReference, locItem);
                TypeItems& locItems = (*parCosmeticItemDatas)[locType];
                locItems.rows.append(locItem);
                locItems.byId.insert(locId, locItem);
            });
        }
    }
    return locIsComplete;
}

bool CosmeticItemManager::CheckCosmeticItems() {
    return InitialiseCosmeticItems(true, nullptr, nullptr);
}

CosmeticItemData* CosmeticItemManager::GetCosmeticItemDataByReference(const QString& parItemReference) const {
    return cosmeticItemDataByReferences.value(parItemReference);
}

CosmeticItemData* CosmeticItemManager::GetCosmeticItemDataById(CosmeticItemType parCosmeticItemType,
                                                               int parCosmeticItemId) const {
    return cosmeticItemDatas.value(parCosmeticItemType).byId.value(parCosmeticItemId);
}

QList<CosmeticItemData*> CosmeticItemManager::GetCosmeticItems(CosmeticItemType parCosmeticType) const {
    return cosmeticItemDatas.value(parCosmeticType).rows;
}

// An id missing from the type's index is logged and swapped for 0: with items 0 to 20, id 99 shows
// item 0. The result is also null when the chosen item's template is not found.
ItemVisualLayout* CosmeticItemManager::GetCosmeticItemInstanceById(CosmeticItemType parCosmeticType, int parItemId,
                                                                   QQuickItem* parParent) const {
    const QHash<int, CosmeticItemData*> locItems = cosmeticItemDatas.value(parCosmeticType).byId;
    if (!locItems.contains(parItemId)) {
        engine::Log::Warning(
            engine::Format("{0} model id {1} does not exist", engine::EnumName(parCosmeticType), parItemId));
        parItemId = 0;
    }
    CosmeticItemData* locItem = locItems.value(parItemId);
    if (!locItem)
        return nullptr;
    QQmlComponent* locTemplate = engine::Templates::Get().Find(locItem->GetTemplateName());
    if (!locTemplate) {
        engine::Log::Error("[<color=red>" + locItem->GetTemplateName() + "</color>] not found");
        return nullptr;
    }
    auto* locVisual = engine::Instantiate<ItemVisualLayout>(locTemplate, parParent);
    if (locVisual)
        locVisual->Initialise(locItem);
    return locVisual;
}

ItemVisualLayout* CosmeticItemManager::GetCosmeticItemInstanceByReference(const QString& parItemReference,
                                                                          QQuickItem* parParent) const {
    const CosmeticItemData* locItem = GetCosmeticItemDataByReference(parItemReference);
    if (!locItem) {
        engine::Log::Warning("No cosmetic item " + parItemReference);
        return nullptr;
    }
    // The index is keyed by int while record ids are 64-bit, so only the low 32 bits are passed
    // on: 4294967303, which is 2^32 + 7, becomes 7.
    return GetCosmeticItemInstanceById(locItem->GetCosmeticType(), int(locItem->id & 0xffffffff), parParent);
}

QString CosmeticItemManager::GetMiniAvatar(int parAvatarId) const {
    const CosmeticItemData* locAvatar = GetCosmeticItemDataById(CosmeticItemType::AVATAR, parAvatarId);
    return locAvatar ? ResourceManager::GetSprite(engine::Format("avatars/Mini{0}", locAvatar->reference)) : QString();
}

CosmeticItemManager& CosmeticItemManager::Get() {
    ResourceManager& locResources = engine::Require(ApplicationManager::resourceManager, "resource manager");
    return engine::Require(locResources.GetCosmeticItemManager(), "cosmetic item catalogue");
}

QQuickItem* CosmeticItemManager::CreateVisualIn(CosmeticItemType parType, int parItemId, QQuickItem* parDock) {
    return Get().GetCosmeticItemInstanceById(parType, parItemId, parDock);
}

void CosmeticItemManager::ShowPickedCardBack(QPointer<ItemVisualLayout>& parShown, QQuickItem* parDock) {
    const Account* locAccount = DataManager::Get().GetYouAccount();
    const int locPicked = locAccount ? locAccount->pickedCardBackId : 0;
    if (parShown && parShown->GetItemData() && parShown->GetItemData()->id == locPicked)
        return;
    // The old back must go before the pointer is overwritten, or it would stay in the dock beside
    // the new one.
    if (parShown)
        engine::Destroy(parShown);
    // A negative pick is raised to 0 before the lookup, so -1 asks for item 0 directly.
    parShown = Get().GetCosmeticItemInstanceById(CosmeticItemType::CARD_BACK, std::max(locPicked, 0), parDock);
}

} // namespace Kestrom
