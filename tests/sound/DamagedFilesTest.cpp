/*
 * Puts damage in front of a starting client through one of three channels: files in a temporary
 * resources folder, stored preferences, or HTTP bodies. Apart from the unknown-language test,
 * which uses a fixed value, the damage comes from the fixture's mutator. Those tests then sign in,
 * and reaching home is the check.
 */
#include "data/localisation/Localise.h"
#include "engine/resources/Resources.h"
#include "sound/Mutations.h"
#include "support/JourneyTest.h"

using namespace testing;

namespace {

/// Damaged copies of packaged files, preferences and HTTP answers: each costs at most its own content, and a
/// player still signs in and reaches home.
class DamagedFiles : public test::JourneyTest {
protected:
    DamagedFiles() {
        QDir().mkpath(folder.filePath("content"));
        configuration.Set("resources", folder.filePath("content"));
        preferences->values["language"] = "French";
    }

    void Damage(const QString& parFile) {
        QFile locPackaged(engine::Resources::PackagedFolder() + '/' + parFile);
        ASSERT_TRUE(locPackaged.open(QIODevice::ReadOnly)) << parFile.toStdString();
        test::WriteFile(folder.filePath("content/" + parFile), mutator.Damage(locPackaged.readAll()));
    }

    // GoogleTest builds a new fixture for each test, so each test starts from the same seed
    // whichever others ran before it.
    sound::LineMutator mutator{sound::Seed()};
};

TEST_F(DamagedFiles, TablesAndLanguageFiles) {
    const QStringList locFiles{"sorbel_shortened.txt",
                               "quests.txt",
                               "market.txt",
                               "cosmetic_items_avatar.txt",
                               "loading_hints_random.txt",
                               "Languages/French/ui.txt",
                               "Languages/English/cards.txt",
                               "Languages/English/platformSpecific.txt",
                               "Languages/languages.txt",
                               "Languages/languagesNativeNames.txt"};
    // Unset or not a number reads as 0, which still gives one round. A value of 3 gives 30
    // sign-ins, three for each of the ten files.
    const int locRounds = std::max(1, qEnvironmentVariableIntValue("QUORIN_FUZZ_ROUNDS"));
    for (int locRound = 0; locRound < locRounds; ++locRound)
        for (const QString& locFile : locFiles) {
            // Only one damaged file is present at a time, so a failure belongs to the file named
            // in the trace.
            QDir(folder.filePath("content")).removeRecursively();
            QDir().mkpath(folder.filePath("content"));
            Damage(locFile);
            SCOPED_TRACE(locFile.toStdString());
            SignIn("Maren");
            TakeLog();
        }
}

TEST_F(DamagedFiles, EveryPreferenceAtOnce) {
    SignIn("Maren");
    ASSERT_GT(preferences->values.size(), 3);
    // The line always begins with "x|", and mid(2) drops that: "x|0|nan" stores "0|nan". The value
    // can also end up empty.
    for (QString& locValue : preferences->values)
        locValue = mutator.Line("x").mid(2);
    OpenSignInScreen();
    // The garbled preferences decide whether the token button is offered, so both ways in must
    // lead home.
    if (IsShown("WelcomeLayout.tokenLoginButton"))
        Do("click WelcomeLayout.tokenLoginButton");
    else
        EnterCredentials("Maren", server.settings.passwords.value("Maren"));
    AwaitState("HomeState");
    TakeLog();
}

TEST_F(DamagedFiles, AStoredLanguageThatIsNotOfferedGivesWayToTheDevicesOnce) {
    preferences->values["language"] = "Fr|ench;";
    device->facts.locale = QLocale(QLocale::French);
    StartGame();
    EXPECT_THAT(TakeLog(), ElementsAre("The stored language \"Fr|ench;\" is not offered: French is used"));
    EXPECT_EQ(Kestrom::Localise("DEV_TOOL_QUIT"), "Quitter");
}

TEST_F(DamagedFiles, HttpAnswers) {
    for (const char* locPath : {"/ip", "/server_status.json", "/gameserver_ips.json"})
        server.http.On(locPath, [this](auto...) {
            // Damage is drawn anew at each request, while the status stays 200 so that only the
            // body is wrong. One object carries the keys for all three paths.
            return standin::HttpServer::Answer{200,
                                               mutator.Damage(R"({"ip":"127.0.0.1","statusMessages":[],)"
                                                              R"("regions":[{"region":"local","servers":["x"]}]})")};
        });
    SignIn("Maren");
    TakeLog();
}

} // namespace
