/*
 * Chooses the language and answers every text lookup from two dictionaries, the current language
 * and the default one behind it. Initialise loads the lists of languages and the default
 * dictionary, then hands the chosen language to ChangeLanguage, which loads it and tells the
 * scene. A lookup tries the current dictionary, then the default, and finally shows the key
 * itself. The static functions work on the application's one manager.
 */
#include "data/localisation/LocalisationManager.h"

#include "app/ApplicationManager.h"
#include "data/localisation/SceneTexts.h"
#include "engine/platform/Platform.h"
#include "engine/resources/Resources.h"
#include "engine/text/Markup.h"

#include <QFont>

namespace Kestrom {
namespace {

// What a language needs besides its texts: the culture for formatting, and the beginnings of the
// names of the fallback fonts it keeps.
struct LanguageTraits {
    const char* name;
    const char* culture;
    QStringList fallbackFontPrefixes{};
};

LanguageTraits TraitsOf(const QString& parLanguage) {
    static const LanguageTraits LANGUAGES[] = {
        {"Czech", "cs-CZ"},
        {"French", "fr-FR"},
        {"German", "de-DE"},
        {"Italian", "it-IT"},
        {"Japanese", "ja-JP", {"NotoSansCJKjp", "SourceHanSerif-"}},
        {"Korean", "ko-KR", {"NotoSansCJKkr", "SourceHanSerifK-"}},
        {"Russian", "ru-RU"},
        {"Spanish", "es-ES"},
        {"ChineseSimplified", "zh-CN", {"NotoSansCJKsc", "SourceHanSerifSC-"}},
        {"ChineseTraditional", "zh-TW", {"NotoSansCJKtc", "SourceHanSerifTC-"}},
    };
    for (const LanguageTraits& locTraits : LANGUAGES)
        if (parLanguage == locTraits.name)
            return locTraits;
    // An unlisted language, the default included, gets the en-US culture and no fallback fonts.
    return {LocalisationManager::DEFAULT_LANGUAGE, "en-US"};
}

QString DeviceLanguage() {
    const QLocale locLocale = engine::ThisDevice().facts.locale;
    // The C locale names no real language, so it counts as the default.
    if (locLocale.language() == QLocale::C)
        return LocalisationManager::DEFAULT_LANGUAGE;
    // Chinese comes in two scripts with separate language files, so the language alone does not
    // decide.
    if (locLocale.language() == QLocale::Chinese)
        return locLocale.script() == QLocale::TraditionalHanScript ? "ChineseTraditional" : "ChineseSimplified";
    // The name may be one that is not offered; ChangeLanguage then turns it down.
    return QLocale::languageToString(locLocale.language());
}

QStringList LoadList(const QString& parName) {
    const QString locPath = LanguageDictionary::LANGUAGE_PATH + parName;
    const std::optional<QString> locText = engine::Resources::Get().LoadText(locPath);
    // An editor's final line break is no part of the last name.
    return engine::Require(locText, locPath).trimmed().split(';');
}

LocalisationManager& Current() {
    return engine::Require(ApplicationManager::localisationManager, "localisation manager");
}

} // namespace

QString Localise(const QString& parKey) {
    return LocalisationManager::GetLocalisedValue(parKey);
}

void LocalisationManager::Initialise(const QString& parPlatformName) {
    // Set before any dictionary is loaded, because loading picks the words for this platform.
    platformName = parPlatformName;
    availableLanguages = LoadList("languages");
    nativeLanguageNames = LoadList("languagesNativeNames");
    dictionary.language = engine::Prefs().GetString(PLAYER_PREFS_LANGUAGE_ID, DeviceLanguage());
    // A damaged preference would otherwise leave every text missing from a language that does not exist.
    if (!availableLanguages.contains(dictionary.language) && engine::Prefs().HasKey(PLAYER_PREFS_LANGUAGE_ID)) {
        engine::Log::Warning("The stored language \"" + dictionary.language + "\" is not offered: " + DeviceLanguage() +
                             " is used");
        dictionary.language = DeviceLanguage();
    }
    defaultDictionary.LoadLanguage(DEFAULT_LANGUAGE, platformName);
    // The copy is needed: LoadLanguage clears the dictionary, and with it the string that a plain
    // reference would point to.
    ChangeLanguage(QString(dictionary.language));
    // ChangeLanguage returns before its own refresh when it turns a language down, so the scene is
    // refreshed here to show the default texts.
    if (GetSystemLanguageIndex() < 0)
        SceneTexts::Refresh();
}

QString LocalisationManager::GetLocalisedValue(const QString& parKey, const QVariantList& parParameters) {
    LocalisationManager* locManager = ApplicationManager::localisationManager;
    // Before the manager exists, the key stands in for its text.
    const QString locText = locManager ? locManager->Lookup(parKey) : parKey;
    // Without parameters the text is not formatted, so placeholders in it survive for a later
    // step.
    return parParameters.isEmpty() ? locText : engine::FormatList(locText, parParameters);
}

bool LocalisationManager::HasDefaultValue(const QString& parKey) {
    return Current().defaultDictionary.Find(parKey);
}

QStringList LocalisationManager::GetAvailableLanguages() {
    return Current().availableLanguages;
}

QStringList LocalisationManager::GetAvailableLanguagesWithNativeNames() {
    return Current().nativeLanguageNames;
}

QString LocalisationManager::Lookup(const QString& parKey) {
    if (const QString* locText = dictionary.Find(parKey))
        return *locText;
    // Each missing key is logged once until the dictionary is loaded anew, however often the scene
    // asks for it.
    if (dictionary.IsFirstMiss(parKey))
        engine::Log::Warning(parKey + " does not exists in " + dictionary.language);
    return GetForcedLocalisedValue(parKey);
}

// Ignores the current language. Card takes its reference name from here, so that name is the same
// in every language.
QString LocalisationManager::GetForcedLocalisedValue(const QString& parKey) {
    if (const QString* locText = defaultDictionary.Find(parKey))
        return *locText;
    if (defaultDictionary.IsFirstMiss(parKey))
        engine::Log::Warning(parKey + " does not exists in default dictionary : " + DEFAULT_LANGUAGE);
    // A server may have named the key.
    return engine::markup::Escape(parKey);
}

void LocalisationManager::ChangeLanguage(const QString& parLanguage) {
    // Checked first, so a refused language changes neither the preference nor the texts.
    if (!availableLanguages.contains(parLanguage))
        return engine::Log::Warning(parLanguage + " is not available !");
    engine::Prefs().SetString(PLAYER_PREFS_LANGUAGE_ID, parLanguage);
    dictionary.LoadLanguage(parLanguage, platformName);
    engine::SetCulture(QLocale(QString(TraitsOf(parLanguage).culture)));
    // Texts and culture are both in place by now, so the scene and the listeners of the signal see
    // the new language.
    SceneTexts::Refresh();
    emit onLanguageChanged();
}

void LocalisationManager::LoadQuestLocalisationFile(const QString& parQuestName) {
    // Loaded into both dictionaries, so that a quest text missing from the current language is
    // still found in the default one. A change of language drops the file from the current
    // dictionary; call this again afterwards.
    for (LanguageDictionary* locDictionary : {&dictionary, &defaultDictionary})
        locDictionary->LoadFile("Quests/" + parQuestName);
}

void LocalisationManager::CleanUnusedFontFallback() {
    const QStringList locKept = TraitsOf(dictionary.language).fallbackFontPrefixes;
    for (const QString& locFamily : QFont::substitutions()) {
        QStringList locFallbacks = QFont::substitutes(locFamily);
        locFallbacks.removeIf([&](const QString& parName) {
            // With no prefixes to keep, none_of is true for each name, so a language such as
            // French loses all its fallbacks.
            return std::ranges::none_of(
                locKept, [&](const QString& parPrefix) { return parName.startsWith(parPrefix, Qt::CaseInsensitive); });
        });
        // insertSubstitutions adds to an existing list, so the old one has to go first or the
        // removed fonts would remain.
        QFont::removeSubstitutions(locFamily);
        QFont::insertSubstitutions(locFamily, locFallbacks);
    }
}

} // namespace Kestrom
