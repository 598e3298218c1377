#pragma once

#include <QJsonArray>
#include <QMap>

namespace standin {

/// How the stand-in behaves. Tests may change what is below the ports while it runs.
struct Settings {
    /// Reads `settings.json` in `folder`, which is written with the defaults on the first start.
    void Load();

    /// Where it keeps its files.
    QString folder;
    QString keyFolder;
    QString resourceFolder;
    /// The sample accounts, by name.
    QMap<QString, QString> passwords{{"Maren", "lighthouse"}, {"Tobin", "driftwood"}};
    /// 0 takes a free one.
    quint16 worldPort = 0;
    quint16 httpPort = 0;

    /// Matches are shuffled from this; 0 takes a new one for each.
    quint32 seed = 0;
    /// Any other client version is refused; empty accepts all.
    QString requiredVersion;
    /// The place at which a sign-in joins the login queue, which moves up one place a second.
    int queueLength = 0;
    /// Guests are refused and have to register.
    bool isManualSignUpRequired = false;
    /// The notices of the status document.
    QJsonArray statusMessages;
    /// Sign-ins hand out the day's welcome reward, quests and gold miner, and the community events run.
    bool hasDailies = true;
    /// A new account's first match comes with the game server's lessons and the offer to skip them.
    bool isFirstMatchGuided = true;
    /// When set, what each account is sent is written down there, as replays for the client's tests.
    QString recordFolder;
};

} // namespace standin
