/*
 * Brings the client to the screens outside a match by filling the store and sending state
 * messages, with no sign-in by hand. `StartWithAccount` starts the client, connects the world and
 * adds the records; `StartAtHome` goes on from there through `Go`. Both end in `Settle`, so a test
 * finds the scenes loaded.
 */
#include "support/ScreenTest.h"

#include "app/screens/QuorinSceneManager.h"
#include "data/records/Account.h"
#include "engine/scene/Scenes.h"

namespace test {

using namespace Kestrom;

void ScreenTest::StartWithAccount() {
    StartGame();
    ConnectWorld();
    Add<Account>(7, "you",
                 {{"userName", "Maren"},
                  {"status", "VALIDATED"},
                  {"level", "12"},
                  {"levelXp", "40"},
                  {"nextLevelXp", "100"},
                  {"pickedAvatarId", "1"},
                  {"pickedOrbId", "1"},
                  {"clientVersionValid", "True"}});
    Add<AccountChest>(1, "chests", {{"chestType", "BLUE"}, {"count", "3"}});
    Settle();
}

void ScreenTest::StartAtHome() {
    StartWithAccount();
    Go(MessageType::GO_TO_HOME);
    // Discards the commands sent while getting home, so that a test sees only those it causes.
    SentTo(world);
}

void ScreenTest::Go(MessageType parMessage) {
    GameStateManager::Get().HandleMessage(parMessage);
    Settle();
}

void ScreenTest::Settle() {
    Until(
        [] { return !QuorinSceneManager::Get().AreScenesLoading() && !engine::FrameLoop::Get().IsWaitingOnOutside(); },
        120);
    Wait(1);
}

QStringList ScreenTest::LoadedScenes() {
    QStringList locNames;
    // Turns each index into a scene type, which relies on the enum's values running from 0 without
    // gaps.
    for (int locType = 0; locType < QMetaEnum::fromType<QuorinSceneManager::SceneType>().keyCount(); ++locType)
        locNames.append(QuorinSceneManager::GetSceneName(QuorinSceneManager::SceneType(locType)));
    locNames.removeIf([](const QString& parName) { return !engine::Scenes::Get().Find(parName); });
    return locNames;
}

Account& ScreenTest::You() {
    return engine::Require(DataManager::Get().GetYouAccount(), "account");
}

void ScreenTest::Set(Data& parRecord, const QMap<QString, QString>& parFields) {
    for (auto locField = parFields.begin(); locField != parFields.end(); ++locField)
        parRecord.SetProperty(locField.key(), locField.value());
    // Told once, after the last field, so observers do not see a half-changed record.
    parRecord.UpdateObserverTable();
}

} // namespace test
