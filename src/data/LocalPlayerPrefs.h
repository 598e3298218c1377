#pragma once

#include <QString>

// Stored preferences that belong to the signed-in account. Before the account is known, the bare key is used.
namespace Kestrom::LocalPlayerPrefs {

int GetInt(const QString& parKey, int parDefault = 0);
void SetInt(const QString& parKey, int parValue);
QString GetString(const QString& parKey, const QString& parDefault = {});
void SetString(const QString& parKey, const QString& parValue);
bool HasKey(const QString& parKey);
void DeleteKey(const QString& parKey);
void Save();

} // namespace Kestrom::LocalPlayerPrefs
