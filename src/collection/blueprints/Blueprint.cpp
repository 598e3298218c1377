/*
 * Reads deck blueprints from packaged text and tracks which of them the player has unlocked or not
 * yet looked at. Each text goes through a builder, which collects cards, colours and the average
 * cost, into a list held by the manager. Requirements are judged against the account and its
 * completed quests, while the unlocked and new names live in the local preferences, loaded on
 * first use and written back on change. A blueprint therefore asks the manager about its own lock
 * and new marks.
 */
#include "collection/blueprints/Blueprint.h"

#include "data/LocalPlayerPrefs.h"
#include "data/ResourceManager.h"
#include "data/cards/Card.h"
#include "data/cards/CardManager.h"
#include "data/localisation/Localise.h"
#include "data/records/Account.h"
#include "data/records/SmallRecords.h"
#include "data/store/DataManager.h"
#include "engine/Service.h"
#include "engine/platform/Platform.h"
#include "engine/resources/Resources.h"
#include "engine/text/Convert.h"
#include "modes/solo/QuestManager.h"

#include <QRegularExpression>

using namespace engine;

namespace Kestrom {
namespace {

// The space after the quantity is optional, and the name runs to the end of the line: "3 Some
// Card" gives 3 and "Some Card".
const QRegularExpression deckLineRegex(R"(^\s*(?<quantity>[0-9]+)\s*(?<cardName>.+))");
// The value ends at the first character other than an ASCII letter, digit or underscore, so "#
// order: 12 late" gives the key "order" and the value "12".
const QRegularExpression metadataLineRegex(R"(^\s*#\s*(?<key>[a-zA-Z0-9_]+)\s*:\s*(?<value>[a-zA-Z0-9_]+))");

QStringList Split(const QString& parStored) {
    // Empty parts are skipped because Joined ends each name with a separator: "a;b;" gives back
    // two names, not three.
    return parStored.split(';', Qt::SkipEmptyParts);
}

} // namespace

bool Blueprint::IsLocked() const {
    return BlueprintManager::Get().IsLocked(*this);
}

bool Blueprint::IsNew() const {
    return BlueprintManager::Get().IsNew(*this);
}

bool Blueprint::IsUnlockPossible() const {
    const Account* locYou = DataManager::Get().GetYouAccount();
    // Without an account nothing can be unlocked, not even a blueprint with no requirement.
    if (!locYou)
        return false;
    switch (requirementType) {
    case BlueprintRequirementType::NONE:
        return true;
    case BlueprintRequirementType::LEVEL:
        // GetRequirementLevel gives -1 for a parameter that is no integer; without the first test,
        // an account of any level from -1 up would pass.
        return GetRequirementLevel() >= 0 && locYou->level >= GetRequirementLevel();
    case BlueprintRequirementType::QUEST: {
        const QString locQuest = GetRequirementQuestName();
        if (locQuest.isEmpty())
            return false;
        const auto locDone =
            DataManager::Get().GetDatas<CompletedQuest>(DataManager::DATAROOM_NAME_ID_COMPLETED_QUESTS);
        return std::ranges::any_of(locDone, [&](const CompletedQuest* parQuest) {
            return parQuest->questModel && parQuest->questModel->name == locQuest;
        });
    }
    }
    return false;
}

int Blueprint::GetRequirementLevel() const {
    // The stored type decides, not whether the value could be converted: the text "5" gives -1,
    // the integer 5 gives 5.
    return requirementType == BlueprintRequirementType::LEVEL && requirementParam.typeId() == QMetaType::Int
               ? requirementParam.toInt()
               : -1;
}

QString Blueprint::GetRequirementQuestName() const {
    return requirementType == BlueprintRequirementType::QUEST && requirementParam.typeId() == QMetaType::QString
               ? requirementParam.toString()
               : QString();
}

int Blueprint::GetQuantity(const Card* parCard) const {
    for (const auto& [locCard, locQuantity] : cardList)
        if (locCard == parCard)
            return locQuantity;
    return 0;
}

QString Blueprint::GetLocalisedName() const {
    return Localise(referenceName + ".name");
}

QString Blueprint::GetLocalisedDescription() const {
    return Localise(referenceName + ".shortdescription");
}

QString Blueprint::GetImageSprite() const {
    return ResourceManager::GetSprite(imageSpriteName);
}

Blueprint::Builder& Blueprint::Builder::Name(const QString& parName) {
    blueprint.referenceName = parName;
    return *this;
}

Blueprint::Builder& Blueprint::Builder::ImageSpriteName(const QString& parName) {
    blueprint.imageSpriteName = parName;
    return *this;
}

Blueprint::Builder& Blueprint::Builder::Order(int parOrder) {
    blueprint.order = parOrder;
    return *this;
}

Blueprint::Builder& Blueprint::Builder::RequirementType(BlueprintRequirementType parType) {
    blueprint.requirementType = parType;
    return *this;
}

Blueprint::Builder& Blueprint::Builder::RequirementParam(const QVariant& parParam) {
    blueprint.requirementParam = parParam;
    return *this;
}

Blueprint::Builder& Blueprint::Builder::DeckElement(Card* parCard, int parQuantity) {
    // A card listed twice keeps one entry: 2 and then 1 of it make a quantity of 3.
    auto locEntry = std::ranges::find(blueprint.cardList, parCard, &std::pair<Card*, int>::first);
    if (locEntry == blueprint.cardList.end())
        blueprint.cardList.append({parCard, parQuantity});
    else
        locEntry->second += parQuantity;
    for (const CardColor locColor : parCard->GetColors())
        if (locColor != CardColor::multi && !blueprint.colors.contains(locColor))
            blueprint.colors.append(locColor);
    cardCount += parQuantity;
    // Holds the total cost until Build divides it: two cards at 3 and one at 6 sum to 12, and 12 /
    // 3 gives 4.
    blueprint.quorinAverage += double(parQuantity) * parCard->GetCosts().value(Currency::quorin);
    return *this;
}

Blueprint Blueprint::Builder::Build() {
    // The division happens in place, so Build is to be called once per builder. With a count of
    // zero it is skipped and the average stays as it was.
    if (cardCount > 0)
        blueprint.quorinAverage /= cardCount;
    return blueprint;
}

BlueprintManager& BlueprintManager::Get() {
    ResourceManager& locResources = Require(ApplicationManager::resourceManager, "resource manager");
    return Require(locResources.GetBlueprintManager(), "blueprint manager");
}

// A skipped line is a warning, not an error: a server's own card table may lack cards that the packaged blueprints
// name.
Blueprint BlueprintManager::Parse(const QString& parSource, const QString& parText) {
    Blueprint::Builder locBuilder;
    QString locImage;
    QString locName;
    // Carriage returns go first, so that Windows line ends do not end up in card names.
    for (const QString& locLine : QString(parText).remove('\r').split('\n', Qt::SkipEmptyParts)) {
        if (locLine.startsWith("--"))
            continue;
        // The two patterns cannot both match a line, since one needs a leading digit and the other
        // a leading #.
        if (const QRegularExpressionMatch locCard = deckLineRegex.match(locLine); locCard.hasMatch()) {
            const QString locCardName = locCard.captured("cardName");
            Card* locFound = CardManager::Get().GetCollectionCardByReferenceName(locCardName);
            bool locIsNumber = false;
            // Conversion fails for a quantity above the range of int, and the line is then skipped
            // like one with an unknown card.
            const int locQuantity = locCard.captured("quantity").toInt(&locIsNumber);
            if (locFound && locIsNumber)
                locBuilder.DeckElement(locFound, locQuantity);
            else
                Log::Error(FormatInvariant("Blueprint [<color=red>{0}</color>] contains unrecognized card name: {1}. "
                                           "Are you sure it is a card from codex < 106666?",
                                           parSource, locCardName));
            continue;
        }
        const QRegularExpressionMatch locMeta = metadataLineRegex.match(locLine);
        if (!locMeta.hasMatch()) {
            Log::Error(
                FormatInvariant("[<color=red>{0}</color>] Blueprint line unrecognized: {1}", parSource, locLine));
            continue;
        }
        const QString locKey = locMeta.captured("key");
        // Keys are compared without regard to case, but the requirement types further down must be
        // in capitals as listed.
        const auto locIs = [&](const char* parName) { return locKey.compare(parName, Qt::CaseInsensitive) == 0; };
        const QString locValue = locMeta.captured("value");
        if (locIs(REFERENCE_NAME_METADATA)) {
            locName = locValue;
            locBuilder.Name(locValue);
        } else if (locIs(IMAGE_METADATA)) {
            locImage = locValue;
        } else if (locIs(ORDER_METADATA)) {
            bool locIsNumber = false;
            const int locOrder = locValue.toInt(&locIsNumber);
            locIsNumber ? void(locBuilder.Order(locOrder))
                        : Log::Warning(FormatInvariant("[<color=red>{0}</color>] Blueprint order is no number: {1}",
                                                       parSource, locValue));
        } else if (locIs(REQUIREMENT_TYPE_METADATA)) {
            static const QMap<QString, Blueprint::BlueprintRequirementType> TYPES{
                {"NONE", Blueprint::BlueprintRequirementType::NONE},
                {"LEVEL", Blueprint::BlueprintRequirementType::LEVEL},
                {"QUEST", Blueprint::BlueprintRequirementType::QUEST}};
            if (TYPES.contains(locValue))
                locBuilder.RequirementType(TYPES[locValue]);
            else
                Log::Warning(FormatInvariant("[<color=red>{0}</color>] Blueprint requirement type unknown: {1}",
                                             parSource, locValue));
        } else if (locIs(REQUIREMENT_PARAM_METADATA)) {
            bool locIsNumber = false;
            const int locNumber = locValue.toInt(&locIsNumber);
            // Whole numbers are stored as integers, anything else as text, because the requirement
            // getters test the stored type: "5" can serve as a level, "first_quest" as a quest
            // name.
            locBuilder.RequirementParam(locIsNumber ? QVariant(locNumber) : QVariant(locValue));
        }
    }
    // Done after the loop, so the fallback to the reference name works wherever the name line
    // stands in the text.
    locBuilder.ImageSpriteName(!locImage.isEmpty() ? locImage : locName);
    return locBuilder.Build();
}

void BlueprintManager::InitialiseBlueprints() {
    // Clearing ends the life of the elements that GetBlueprints and GetBlueprint point to, so
    // pointers from before a new run must not be kept.
    blueprints.clear();
    blueprints.reserve(9);
    for (const QString& locName : Resources::Get().NamesIn(Resources::Kind::TEXT, BLUEPRINT_FOLDER)) {
        const std::optional<QString> locText = Resources::Get().LoadText(locName);
        if (locText)
            blueprints.push_back(Parse(locName, *locText));
    }
}

QList<const Blueprint*> BlueprintManager::GetBlueprints() const {
    QList<const Blueprint*> locList;
    for (const Blueprint& locBlueprint : blueprints)
        locList.append(&locBlueprint);
    return locList;
}

const Blueprint* BlueprintManager::GetBlueprint(const QString& parBlueprintName) const {
    const auto locFound = std::ranges::find(blueprints, parBlueprintName, &Blueprint::GetReferenceName);
    return locFound == blueprints.end() ? nullptr : &*locFound;
}

// Each list is read from the preferences just once; after that the copy in memory counts, so
// changes go there first and are then saved from it.
void BlueprintManager::LoadLists() {
    if (!unlockedBlueprintIds)
        unlockedBlueprintIds = Split(LocalPlayerPrefs::GetString(UNLOCKED_BLUEPRINTS_PREFERENCE_ID));
    if (!newBlueprintIds)
        newBlueprintIds = Split(LocalPlayerPrefs::GetString(NEW_BLUEPRINTS_PREFERENCE_ID));
}

QString BlueprintManager::Joined(const QStringList& parNames) {
    QString locText;
    for (const QString& locName : parNames)
        locText += locName + ';';
    return locText;
}

bool BlueprintManager::IsLocked(const Blueprint& parBlueprint) {
    LoadLists();
    return !unlockedBlueprintIds->contains(parBlueprint.GetReferenceName());
}

bool BlueprintManager::IsNew(const Blueprint& parBlueprint) {
    LoadLists();
    return newBlueprintIds->contains(parBlueprint.GetReferenceName());
}

// Names that are not in the list are simply passed over, and the preferences are saved in either
// case.
void BlueprintManager::MarkAsSeen(const QList<const Blueprint*>& parBlueprints) {
    LoadLists();
    for (const Blueprint* locBlueprint : parBlueprints)
        newBlueprintIds->removeAll(locBlueprint->GetReferenceName());
    LocalPlayerPrefs::SetString(NEW_BLUEPRINTS_PREFERENCE_ID, Joined(*newBlueprintIds));
    Prefs().Save();
}

// Besides returning the newly available blueprints, this unlocks them, so a second call right
// after gives an empty list. InitialiseBlueprints must have run before, or there is nothing to
// find.
QList<const Blueprint*> BlueprintManager::GetBlueprintRewards() {
    QList<const Blueprint*> locUnlocked;
    for (const Blueprint& locBlueprint : blueprints)
        if (IsLocked(locBlueprint) && locBlueprint.IsUnlockPossible())
            locUnlocked.append(&locBlueprint);
    if (locUnlocked.isEmpty())
        return {};
    for (const Blueprint* locBlueprint : locUnlocked) {
        // IsLocked has already loaded both lists, so they can be used directly here.
        unlockedBlueprintIds->append(locBlueprint->GetReferenceName());
        newBlueprintIds->append(locBlueprint->GetReferenceName());
    }
    LocalPlayerPrefs::SetString(UNLOCKED_BLUEPRINTS_PREFERENCE_ID, Joined(*unlockedBlueprintIds));
    LocalPlayerPrefs::SetString(NEW_BLUEPRINTS_PREFERENCE_ID, Joined(*newBlueprintIds));
    Prefs().Save();
    return locUnlocked;
}

// Gives the new names in the stored form, each followed by a semicolon, as in "a;b;".
QString BlueprintManager::GetNewBlueprintPref() {
    LoadLists();
    return Joined(*newBlueprintIds);
}

} // namespace Kestrom
