/*
 * Reads two semicolon-separated tables into memory and answers requests for a loading-screen hint
 * with localised text. InitialiseLoadingHints fills both lists and has to run before either getter
 * can find a hint. The getters use the lists only to decide whether a hint exists and to build its
 * localisation key; GetProperHint then turns that key into the text to show.
 */
#include "home/hints/LoadingHintManager.h"

#include "app/ApplicationManager.h"
#include "data/ResourceManager.h"
#include "data/cards/CardTextUtils.h"
#include "data/localisation/Localise.h"
#include "data/records/Account.h"
#include "data/store/DataManager.h"
#include "engine/resources/Resources.h"
#include "engine/time/Random.h"

namespace Kestrom {
namespace {

// An account of level 20 gets the hints of levels 5 to 20, both ends included.
constexpr int LEVEL_RANGE = 15;
/// Hints of this level suit every account at or above it.
constexpr int TOP_LEVEL = 30;

} // namespace

LoadingHintManager& LoadingHintManager::Get() {
    ResourceManager& locResources = engine::Require(ApplicationManager::resourceManager, "resource manager");
    return engine::Require(locResources.GetLoadingHintManager(), "loading hints");
}

// Blank lines are dropped, but a carriage return before a line break stays in the line, so callers
// trim the fields that they parse.
QStringList LoadingHintManager::LoadCsvFile(const QString& parFileName) {
    const auto locText = engine::Resources::Get().LoadText(parFileName);
    return engine::Require(locText, "table " + parFileName).split('\n', Qt::SkipEmptyParts);
}

void LoadingHintManager::InitialiseLoadingHints() {
    LoadQuestsLoadingHints();
    LoadRandomLoadingHints();
}

void LoadingHintManager::LoadQuestsLoadingHints() {
    questLoadingHintIds.clear();
    const QStringList locLines = LoadCsvFile("loading_hints_quests");
    for (qsizetype locIndex = 1; locIndex < locLines.size(); ++locIndex) {
        const QStringList locFields = locLines[locIndex].split(';');
        // "12;text" lists quest 12, while "12;" or a lone "12" is passed over silently and
        // "x;text" is logged.
        const auto locId = engine::TryParse<int>(locFields.value(0).trimmed());
        if (!locId)
            engine::Log::Error(engine::FormatInvariant("Error line {0} - {1}", locIndex - 1, locLines[locIndex]));
        else if (locFields.size() >= 2 && !locFields[1].trimmed().isEmpty())
            questLoadingHintIds.append(*locId);
    }
}

void LoadingHintManager::LoadRandomLoadingHints() {
    loadingHints.clear();
    const QStringList locLines = LoadCsvFile("loading_hints_random");
    for (qsizetype locIndex = 1; locIndex < locLines.size(); ++locIndex) {
        const QStringList locFields = locLines[locIndex].split(';');
        const auto locLevel = engine::TryParse<int>(locFields.value(2).trimmed());
        if (!locLevel)
            engine::Log::Error(engine::FormatInvariant("Error line {0} - {1}", locIndex - 1, locLines[locIndex]));
        // A row whose level cannot be read is logged and still kept, at level 0.
        loadingHints.append({locFields.value(0), locLevel.value_or(0)});
    }
}

std::optional<QString> LoadingHintManager::GetQuestLoadingHint(int parQuestId) const {
    if (!questLoadingHintIds.contains(parQuestId))
        return std::nullopt;
    return GetProperHint("LOADING_HINT_QUEST_" + QString::number(parQuestId));
}

QString LoadingHintManager::GetRandomLoadingHint() const {
    const Account* locAccount = ApplicationManager::dataManager ? DataManager::Get().GetYouAccount() : nullptr;
    const int locLevel = locAccount ? locAccount->level : 0;
    QList<const LoadingHint*> locCandidates;
    // At level 50 the range takes levels 35 to 50, and the second test adds those of exactly level
    // 30.
    for (const LoadingHint& locHint : loadingHints)
        if ((locHint.level >= locLevel - LEVEL_RANGE && locHint.level <= locLevel) ||
            (locHint.level == TOP_LEVEL && locLevel >= TOP_LEVEL))
            locCandidates.append(&locHint);
    if (locCandidates.isEmpty())
        return QString();
    return GetProperHint("LOADING_HINT_RANDOM_" + locCandidates[engine::random::Range(0, locCandidates.size())]->key);
}

QString LoadingHintManager::GetProperHint(const QString& parHintKey) {
    const QString locRaw = Localise(parHintKey);
    try {
        // A text whose keywords fail to convert is logged and shown unconverted, so one bad entry
        // does not stop the screen that asked for it.
        return CardTextUtils::ConvertKeywords(locRaw);
    } catch (const engine::Failure&) {
        engine::Log::Error(parHintKey + " text error");
        return locRaw;
    }
}

} // namespace Kestrom
