/*
 * Keeps each account's preferences apart by putting the account id before the key. The functions
 * that read, write, test or delete a value all build the key in AccountKey, so they agree on it.
 */
#include "data/LocalPlayerPrefs.h"

#include "data/records/Account.h"
#include "engine/platform/Platform.h"

namespace Kestrom::LocalPlayerPrefs {
namespace {

QString AccountKey(const QString& parKey) {
    const DataManager* locStore = ApplicationManager::dataManager;
    const Account* locAccount = locStore ? locStore->GetYouAccount() : nullptr;
    // For account 42 the key "volume" becomes "42_volume". A value stored under the bare key
    // before sign-in is therefore not found afterwards.
    return locAccount ? QString::number(locAccount->id) + '_' + parKey : parKey;
}

} // namespace

int GetInt(const QString& parKey, int parDefault) {
    return engine::Prefs().GetInt(AccountKey(parKey), parDefault);
}

void SetInt(const QString& parKey, int parValue) {
    engine::Prefs().SetInt(AccountKey(parKey), parValue);
}

QString GetString(const QString& parKey, const QString& parDefault) {
    return engine::Prefs().GetString(AccountKey(parKey), parDefault);
}

void SetString(const QString& parKey, const QString& parValue) {
    engine::Prefs().SetString(AccountKey(parKey), parValue);
}

bool HasKey(const QString& parKey) {
    return engine::Prefs().HasKey(AccountKey(parKey));
}

void DeleteKey(const QString& parKey) {
    engine::Prefs().DeleteKey(AccountKey(parKey));
}

void Save() {
    // Saves the whole store, not just this account's keys.
    engine::Prefs().Save();
}

} // namespace Kestrom::LocalPlayerPrefs
