#pragma once

#include "data/localisation/LanguageDictionary.h"
#include "data/localisation/Localise.h"
#include "engine/scene/Behaviour.h"

namespace Kestrom {

/// Every text that the player reads, in the chosen language with English behind it. A language goes by its
/// English name. Most code needs only `Localise`, and QML only `Loc.tr`.
class LocalisationManager : public engine::Behaviour {
    Q_OBJECT

public:
    static constexpr auto PLAYER_PREFS_LANGUAGE_ID = "language";
    static constexpr auto DEFAULT_LANGUAGE = "English";

    /// Loads English, then the stored language or else the device's. The platform is "PC" or "TABLET".
    void Initialise(const QString& parPlatformName);

    /// Without parameters the text is not formatted.
    static QString GetLocalisedValue(const QString& parKey, const QVariantList& parParameters = {});
    static bool HasDefaultValue(const QString& parKey);
    static QStringList GetAvailableLanguages();
    static QStringList GetAvailableLanguagesWithNativeNames();
    /// The English text.
    QString GetForcedLocalisedValue(const QString& parKey);

    void ChangeLanguage(const QString& parLanguage);
    void ChangeLanguageByIndex(int parIndex) { ChangeLanguage(availableLanguages.value(parIndex)); }
    /// The name exactly as written, such as "French".
    void ChangeLanguageByName(const QString& parName) { ChangeLanguage(parName); }
    /// -1 when the device's language is not offered.
    int GetSystemLanguageIndex() const { return int(availableLanguages.indexOf(dictionary.language)); }
    void LoadQuestLocalisationFile(const QString& parQuestName);
    /// Drops the fallback fonts that the current language has no use for.
    void CleanUnusedFontFallback();

signals:
    /// For texts that C++ has put on screen; those that QML looked up follow by themselves.
    void onLanguageChanged();

private:
    QString Lookup(const QString& parKey);

    QString platformName;
    QStringList availableLanguages;
    QStringList nativeLanguageNames;
    LanguageDictionary defaultDictionary;
    LanguageDictionary dictionary;
};

} // namespace Kestrom
