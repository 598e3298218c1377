#pragma once

#include "standin/store/Accounts.h"

namespace standin {

inline const QList<qint64> PROLOGUE_QUESTS{1, 2, 3, 4, 5};

/// A guest before the prologue, with a starter collection and deck.
Account& CreateGuest(Accounts& parAccounts, const CardTable& parCards);
/// Makes the named accounts that are missing: past the prologue, well off, and friends with each other.
void CreateSampleAccounts(Accounts& parAccounts, const CardTable& parCards, const QMap<QString, QString>& parPasswords);

} // namespace standin
