/*
 * Collects the texts of one language in a single table. The platform file is read first and yields
 * tags, which LoadFile then replaces in each text it reads afterwards. Files can be added later,
 * until LoadLanguage clears everything.
 */
#include "data/localisation/LanguageDictionary.h"

#include "data/localisation/LanguageFile.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

namespace Kestrom {
namespace {

constexpr QStringView COMPUTER_SUFFIX = u"_PC";

} // namespace

void LanguageDictionary::LoadLanguage(const QString& parLanguage, const QString& parPlatformName) {
    *this = {};
    language = parLanguage;
    LoadFile("platformSpecific");
    // Has to come before the other files: tags are replaced while a file is read, not when a text
    // is looked up.
    AddPlatformTags(parPlatformName);
    for (const char* locFile : {"text", "errors", "cards", "ui", "items", "server", "loadingHints", "tutorialHints"})
        LoadFile(locFile);
    // The prefix keeps these keys apart from equal ones in the other files.
    LoadFile("market", "market.");
}

void LanguageDictionary::LoadFile(const QString& parFileName, const QString& parKeyPrefix) {
    if (loadedFiles.contains(parFileName))
        return;
    const QString locPath = LANGUAGE_PATH + language + '/' + parFileName;
    const std::optional<QString> locContent = engine::Resources::Get().LoadText(locPath);
    if (!locContent)
        return engine::Log::Warning("File " + parFileName + " is missing for language " + language);
    for (auto& [locKey, locText] : ReadLanguageFile(*locContent)) {
        for (const auto& [locTag, locWords] : platformTags)
            locText.replace(locTag, locWords);
        // The first text for a key stays, whichever file it came from.
        if (const QString locFullKey = parKeyPrefix + locKey; !texts.contains(locFullKey)) {
            texts.insert(locFullKey, locText);
            if (locFullKey.endsWith(COMPUTER_SUFFIX))
                computerKeys.append(locFullKey);
        } else
            engine::Log::Warning(locKey + " appear twice in file " + locPath);
    }
    // A missing file returns earlier and is not recorded, so a later call tries it again.
    loadedFiles.append(parFileName);
}

void LanguageDictionary::AddPlatformTags(const QString& parPlatformName) {
    for (const QString& locKey : std::as_const(computerKeys)) {
        const QString locKeyword = locKey.chopped(COMPUTER_SUFFIX.size());
        // For "CLICK_PC" and platform "Tablet", the tag "{click}" gets the text of "CLICK_Tablet",
        // or that of "CLICK_PC" if there is none.
        platformTags.append(
            {'{' + locKeyword.toLower() + '}', texts.value(locKeyword + '_' + parPlatformName, texts.value(locKey))});
    }
}

// The pointer leads into the table, so use it before the next load, which may move or drop the
// text.
const QString* LanguageDictionary::Find(const QString& parKey) const {
    const auto locFound = texts.constFind(parKey);
    return locFound == texts.cend() ? nullptr : &*locFound;
}

bool LanguageDictionary::IsFirstMiss(const QString& parKey) {
    const bool locIsFirst = !displayedWarnings.contains(parKey);
    displayedWarnings.insert(parKey);
    return locIsFirst;
}

} // namespace Kestrom
