/*
 * Builds card records from the packaged table and answers which picture belongs to a card.
 * OnCreate sorts the frame pictures into dictionaries by the parts of their names, and
 * InitialiseCards hands each table row to LoadCard, which makes a plain and a gold record. The
 * sprite getters reduce a card to a frame kind and look that up in the dictionaries, so they find
 * frames only after OnCreate. Illustrations are instead searched on first use and remembered.
 */
#include "data/cards/CardManager.h"

#include "app/ApplicationManager.h"
#include "data/ResourceManager.h"
#include "data/cards/Card.h"
#include "data/store/DataManager.h"
#include "data/store/Room.h"
#include "engine/resources/Resources.h"
#include "engine/text/Format.h"

using namespace engine;

namespace Kestrom {
namespace {

using Kind = CardManager::CardOverlayIntenalType;

// Positions in a row of the table. Columns 12 to 14 are not read, hence the jump to 15.
enum CardColumn {
    ID_INDEX,
    COLOR_INDEX,
    NAME_INDEX,
    CARD_TYPE_INDEX,
    GOLD_COST_INDEX,
    QUORIN_COST_INDEX,
    LAKE_COST_INDEX,
    FOREST_COST_INDEX,
    MOUNTAIN_COST_INDEX,
    DESERT_COST_INDEX,
    POWER_INDEX,
    LIFE_INDEX,
    CODEX_ID_INDEX = 15,
    RARITY_INDEX
};

// The order matters: SetCost appends colours as it is called, so costColors lists them in this
// sequence. Lake pays blue, forest green, mountain red and desert yellow.
constexpr std::pair<Currency, CardColumn> COST_COLUMNS[] = {
    {Currency::gold, GOLD_COST_INDEX}, {Currency::quorin, QUORIN_COST_INDEX}, {Currency::green, FOREST_COST_INDEX},
    {Currency::blue, LAKE_COST_INDEX}, {Currency::red, MOUNTAIN_COST_INDEX},  {Currency::yellow, DESERT_COST_INDEX}};

constexpr qint64 FIRST_UNCOLLECTIBLE_CODEX_ID = 106666;
constexpr qint64 SOFT_LAUNCH_CODEX_ID = 107777;
constexpr auto FRAME_FOLDER = "cards/frames";
constexpr auto FALLBACK_ILLUSTRATION = "415";

void InitialiseCard(Card& parCard, const QStringList& parColumns) {
    // The highest index read below is 16, so a row needs at least 17 columns. This check has to
    // precede the unchecked [] accesses.
    if (parColumns.size() <= RARITY_INDEX)
        throw Failure("Too few columns");
    parCard.SetProperty("color", parColumns[COLOR_INDEX].toLower());
    parCard.SetProperty("type", parColumns[CARD_TYPE_INDEX].toUpper());
    parCard.SetProperty("power", parColumns[POWER_INDEX]);
    parCard.SetProperty("life", parColumns[LIFE_INDEX]);
    // Rows are split at '\n' alone, so the last column may still carry a '\r', which trimmed()
    // removes.
    parCard.SetProperty("rarity", parColumns[RARITY_INDEX].trimmed().toUpper());
    for (const auto& [locCurrency, locColumn] : COST_COLUMNS)
        parCard.SetCost(locCurrency, parColumns[locColumn]);
    // Runs after the costs are set, since it is they that decide. It overrides the colour column.
    if (parCard.IsMultiColor())
        parCard.color = CardColor::multi;
}

/// Fates, lands and orbs have no frame of their own, and borrow the nearest.
Kind GetCardOverlayInternalType(const Card& parCard) {
    static const QMap<CardType, Kind> KINDS{{CardType::CREATURE, Kind::CREATURE},
                                            {CardType::EVENT, Kind::EVENT},
                                            {CardType::FATE, Kind::EVENT},
                                            {CardType::ARTIFACT, Kind::ARTIFACT}};
    // Legendary rarity wins over the type: a legendary event gets the legendary frame. A type
    // without an entry, such as a land, falls back to the structure frame.
    return parCard.rarity == ItemRarity::LEGENDARY ? Kind::LEGENDARY : KINDS.value(parCard.type, Kind::STRUCTURE);
}

} // namespace

CardManager& CardManager::Get() {
    return Require(Require(ApplicationManager::resourceManager, "resource manager").cardManager, "card catalogue");
}

void CardManager::OnCreate() {
    for (const QString& locSprite : Resources::Get().NamesIn(Resources::Kind::PICTURE, FRAME_FOLDER)) {
        // "cards/frames/card_glow_creature" becomes CARD, GLOW, CREATURE. The first part picks the
        // dictionary, and pictures with another prefix are passed over.
        const QStringList locParts = locSprite.section('/', -1).toUpper().split('_');
        Guard([&] {
            if (locParts[0] == "CARD")
                EnterOverlay(locSprite, locParts.mid(1));
            else if (locParts[0] == "CARDBG")
                EnterBackground(locSprite, locParts.mid(1));
        });
    }
}

void CardManager::EnterOverlay(const QString& parSprite, const QStringList& parNameParts) {
    // value() gives an empty text for a missing part, so a short name reaches Parse instead of
    // indexing past the end.
    const auto locType = Parse<CardOverlayType>(parNameParts.value(0));
    const auto locKind = Parse<Kind>(parNameParts.value(1));
    // The first picture for a type and kind is kept, and a later one is only logged.
    if (overlaySpriteDictionary[locType].contains(locKind))
        return Log::Error(
            Format("overlaySpriteDictionary[<color=red>{0}</color>] already contains <color=red>{1}</color> key",
                   locType, locKind));
    overlaySpriteDictionary[locType][locKind] = parSprite;
}

void CardManager::EnterBackground(const QString& parSprite, const QStringList& parNameParts) {
    const bool locIsGold = parNameParts.value(0) == "MYTHIC";
    // The flag serves as an index, 1 for gold and 0 otherwise. MYTHIC, GREEN, CREATURE has its
    // colour at 1 and kind at 2; GREEN, CREATURE has them at 0 and 1. A later picture for the same
    // pair replaces the earlier one.
    const auto locColor = Parse<CardColor>(parNameParts.value(locIsGold).toLower());
    const auto locKind = Parse<Kind>(parNameParts.value(locIsGold + 1));
    (locIsGold ? cardColorMythicBackgroundSpriteDictionary : cardColorBackgroundSpriteDictionary)[locColor][locKind] =
        parSprite;
}

void CardManager::InitialiseCards() {
    const auto locTable = Resources::Get().LoadText("sorbel_shortened");
    for (const QString& locLine : Require(locTable, "card table").split('\n', Qt::SkipEmptyParts)) {
        const QStringList locColumns = locLine.split(';');
        // Rows without a name are skipped silently. Passing this test also proves that the row has
        // at least three columns, which makes the [ID_INDEX] accesses below valid. The name itself
        // is not stored: cards take theirs from the language files.
        if (locColumns.value(NAME_INDEX).isEmpty())
            continue;
        // Caught row by row, so that a damaged row is logged and the rest still load.
        try {
            LoadCard(Parse<qint64>(locColumns[ID_INDEX]), locColumns);
        } catch (const Failure& parFailure) {
            Log::Error(Format("Exception {0} : CardId : {1}\n<size=%35>{2}</size>", parFailure.what(),
                              locColumns[ID_INDEX], parFailure.Place()));
        }
    }
}

void CardManager::LoadCard(qint64 parId, const QStringList& parColumns) {
    // Read before any record is made, so a row without a codex id leaves nothing in the store.
    const auto locCodexId = TryParse<qint64>(parColumns.value(CODEX_ID_INDEX));
    if (!locCodexId)
        return Log::Error(FormatInvariant("No CodexId for CardId : {0}", parId));

    DataManager& locStore = DataManager::Get();
    // Both variants carry the same id and are filled from the same columns; they differ in type,
    // and so in IsGold().
    Card* locCard = locStore.DataNew<Card>(parId);
    Card* locGoldCard = locStore.DataNew<GoldCard>(parId);
    InitialiseCard(*locCard, parColumns);
    InitialiseCard(*locGoldCard, parColumns);

    Room& locCollection = *locStore.GetRoom(DataManager::DATAROOM_NAME_ID_COLLECTION);
    // Codex ids below the limit put both variants into the collection. The return means that such
    // a card never reaches the soft-launch and land steps below.
    if (*locCodexId < FIRST_UNCOLLECTIBLE_CODEX_ID) {
        locCollection.AddData(locCard, 0);
        locCollection.AddData(locGoldCard, 0);
        // The first card with a reference name keeps it. Only plain cards are entered, so a search
        // by name never yields a gold one.
        if (!collectionCardsByReferenceName.contains(locCard->referenceName))
            collectionCardsByReferenceName.insert(locCard->referenceName, locCard);
        return;
    }
    // Of the remaining ids, this one alone enters the collection, only in its plain variant and
    // only after a soft initialisation.
    if (*locCodexId == SOFT_LAUNCH_CODEX_ID && ApplicationManager::applicationManager->isSoftInitialised)
        locCollection.AddData(locCard, 0);
    if (locCard->type == CardType::LAND)
        locStore.NewLandCard(locCard);
}

Card* CardManager::GetCollectionCardByReferenceName(const QString& parName) const {
    // Null for a name that is not in the collection.
    return collectionCardsByReferenceName.value(parName);
}

QString CardManager::GetIllustration(const Card* parCard, SpriteType parType) {
    const qint64 locId = Require(parCard, "card").id;
    // A reference into the cache, so each assignment below is remembered as well.
    QString& locSprite = illustrationSprites[parType][locId];
    if (!locSprite.isEmpty())
        return locSprite;
    // The id is padded to three digits: card 7 gives "007", and its token "007_token".
    locSprite = FormatInvariant("{0:000}", locId);
    if (parType != SpriteType::NONE)
        locSprite += '_' + EnumName(parType).toLower();
    if (!Resources::Get().Has(Resources::Kind::PICTURE, locSprite)) {
        // The fallback is cached under the card's own id, so the search and the warning happen
        // once for each card and picture type.
        locSprite = FALLBACK_ILLUSTRATION;
        Log::Warning(FormatInvariant("Image {0} for card {1} not found!", parType, locId));
    }
    return locSprite;
}

QString CardManager::GetCardBackgroundSprite(const Card* parCard) const {
    const Kind locKind = GetCardOverlayInternalType(Require(parCard, "card"));
    const CardColor locColor = parCard->IsMultiColor() ? CardColor::multi : parCard->color;
    const auto& locFrames =
        parCard->IsGold() ? cardColorMythicBackgroundSpriteDictionary : cardColorBackgroundSpriteDictionary;
    // Reading through a const reference gives an empty name for a missing entry and does not
    // insert one.
    const QString locSprite = locFrames[locColor][locKind];
    if (locSprite.isEmpty())
        Log::Warning(Format("ResourceManager {0} frames doesn't contain type {1} (color: {2} cardName: {3})",
                            parCard->IsGold() ? "gold" : "plain", locKind, locColor, parCard->GetName()));
    return locSprite;
}

QString CardManager::GetCardOverlaySprite(const Card* parCard, CardOverlayType parOverlayType) const {
    const Kind locFrameKind = GetCardOverlayInternalType(Require(parCard, "card"));
    const bool locBorrowsFrame = QList{CardType::FATE, CardType::LAND, CardType::ORB}.contains(parCard->type);
    // Cards on a borrowed frame get no overlay, and this is no error. A legendary fate, land or
    // orb goes on, as it has the legendary frame.
    if (locBorrowsFrame && locFrameKind != Kind::LEGENDARY)
        return {};
    // Artifacts have a background kind of their own but use the event overlays.
    const Kind locKind = locFrameKind == Kind::ARTIFACT ? Kind::EVENT : locFrameKind;
    const QString locSprite = overlaySpriteDictionary[parOverlayType][locKind];
    if (locSprite.isEmpty())
        Log::Error(Format("No {0} overlay for {1} cards", parOverlayType, locKind));
    return locSprite;
}

QString CardManager::GetCardRaritySprite(ItemRarity parRarity) const {
    // A rarity without an icon gives an empty name.
    return cardRaritySprites.value(EnumName(parRarity)).toString();
}

QString CardManager::GetLandCurrencySprite(Currency parCurrency) const {
    return landCurrencySprites.value(EnumName(parCurrency)).toString();
}

} // namespace Kestrom
