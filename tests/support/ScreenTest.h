#pragma once

#include "app/screens/GameStateManager.h"
#include "data/store/DataManager.h"
#include "support/ScriptedServer.h"

namespace test {

/// For the out-of-match screens: a validated account of level 12, brought home without the sign-in screen.
class ScreenTest : public ScriptedTest {
protected:
    /// Up to the sign-in screen, with the account in the store and the world connection open.
    void StartWithAccount();
    void StartAtHome();
    /// Sends the message, and runs until the new screen has slid in.
    void Go(Kestrom::MessageType parMessage);
    void Settle();
    QString State() { return Do("state").toString(); }
    /// The names of the additive scenes that are loaded.
    static QStringList LoadedScenes();

    static Kestrom::Account& You();
    /// Sets fields as the server would, and tells the record's observers.
    static void Set(Kestrom::Data& parRecord, const QMap<QString, QString>& parFields);
    /// Makes a record and puts it into a room.
    template <class T>
    static T& Add(qint64 parId, const QString& parRoom, const QMap<QString, QString>& parFields = {}) {
        T& locRecord = *Kestrom::DataManager::Get().DataNew<T>(parId);
        Set(locRecord, parFields);
        Kestrom::DataManager::Get().DataAdd(parId, &T::staticMetaObject, parRoom, 1);
        return locRecord;
    }
};

} // namespace test
