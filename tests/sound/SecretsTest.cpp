#include "engine/log/Log.h"
#include "support/JourneyTest.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QUrlQuery>

using namespace testing;

namespace {

/// Signs in by password and then by the kept token, fails once on the way, reconnects after cuts, and looks for any
/// secret in what the client leaves behind: the log, the error reports and the preferences.
class SecretsAfterSignIn : public test::JourneyTest {
protected:
    SecretsAfterSignIn() {
        QObject::connect(&engine::Log::Get(), &engine::Log::onEntry, &listener,
                         [this](const QString& parText, const QString& parStackTrace) {
                             written.append(parText + '\n' + parStackTrace);
                         });
    }

    /// Each secret with the places where it was found.
    QMap<QString, QStringList> Leaks(const QStringList& parSecrets) const {
        QFile locReports(server.settings.folder + "/error-reports.txt");
        const QString locReported = locReports.open(QIODevice::ReadOnly) ? QString(locReports.readAll()) : QString();
        const QString locDecoded = QUrlQuery(locReported).toString(QUrl::FullyDecoded);
        QStringList locPreferences;
        for (const auto& [locKey, locValue] : preferences->values.toStdMap())
            locPreferences << locKey << locValue;
        QMap<QString, QStringList> locLeaks;
        for (const QString& locSecret : parSecrets) {
            if (written.join('\n').contains(locSecret))
                locLeaks[locSecret] << "log";
            if (locReported.contains(locSecret) || locDecoded.contains(locSecret))
                locLeaks[locSecret] << "report";
            if (locPreferences.join('\n').contains(locSecret))
                locLeaks[locSecret] << "preferences";
        }
        return locLeaks;
    }

    QObject listener;
    QStringList written;
};

TEST_F(SecretsAfterSignIn, NoneIsLeftInTheLogTheReportsOrThePreferences) {
    SignIn("Maren");
    const QString locPassword = server.settings.passwords.value("Maren");
    const QString locToken = server.accounts.TokenFor(AccountOf("Maren"));
    // A failure that quotes a line, as errors about received lines do.
    engine::Log::Error("Cannot run 12|$signInSuccess|token:" + locToken +
                       "|accountId:" + QString::number(AccountOf("Maren").id));
    Until([&] { return QFile::exists(server.settings.folder + "/error-reports.txt"); });
    TakeLog();

    OpenSignInScreen();
    Do("click WelcomeLayout.tokenLoginButton");
    AwaitState("HomeState");
    Wait(12);

    // Reconnecting proves again who the player is: once after a cut inside a line, once after the server could not
    // be reached for a while, so that attempts fail and are reported.
    int locReconnections = 0;
    server.world.onCommand = [&](standin::Connection&, const standin::Command& parCommand) {
        locReconnections += parCommand.name == "reconnectAccount";
    };
    QRandomGenerator locRandom(7);
    server.world.CutWithinNextLines(locRandom);
    Until([&] { return locReconnections == 1; }, 60);
    server.world.SetReachable(false);
    Wait(6);
    server.world.SetReachable(true);
    Until([&] { return locReconnections == 2; }, 60);
    Wait(3);
    EXPECT_EQ(State(), "HomeState");

    QStringList locSecrets{locPassword, locToken,
                           QCryptographicHash::hash(locPassword.toUtf8(), QCryptographicHash::Sha1).toHex(),
                           QCryptographicHash::hash(locPassword.toUtf8(), QCryptographicHash::Sha1).toHex().toUpper()};
    ASSERT_THAT(credentials->values, Not(IsEmpty()));
    for (const QString& locKept : credentials->values)
        locSecrets += {locKept, locKept.section('.', -1)};
    EXPECT_THAT(Leaks(locSecrets), IsEmpty());
    EXPECT_THAT(written.join('\n').toStdString(), HasSubstr("token:***"));
}

} // namespace
