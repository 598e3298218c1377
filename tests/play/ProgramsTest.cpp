/*
 * Starts the built quorin and quorin-drive programs as child processes and judges them by exit
 * code, output and error lines. Run is the one way in: it feeds the input, waits for the end and
 * replaces the lines of the previous run, so results must be checked before the next call.
 * Settings files and pictures go into a temporary folder that is removed with the fixture.
 */
#include "support/ClientTest.h"

#include <QImage>
#include <QProcess>

namespace {

/// The built programs, run as a user would.
struct ProgramsTest : testing::Test {
    // Programs are looked up beside the test's own binary. A crash returns -1, which differs from
    // the codes 0 and 1 that the tests expect.
    int Run(const QString& parProgram, const QStringList& parArguments, const QByteArray& parInput = {}) {
        QProcess locProcess;
        locProcess.setProcessEnvironment(environment);
        locProcess.start(QCoreApplication::applicationDirPath() + '/' + parProgram, parArguments);
        locProcess.write(parInput);
        // Ends the child's input; a program that reads to the end would otherwise keep waiting for
        // more.
        locProcess.closeWriteChannel();
        locProcess.waitForFinished(200'000);
        // Skipping empty parts drops the piece after the last newline, so the list's size is the
        // number of lines with text.
        output = QString(locProcess.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        complaints = QString(locProcess.readAllStandardError()).split('\n', Qt::SkipEmptyParts);
        return locProcess.exitStatus() == QProcess::NormalExit ? locProcess.exitCode() : -1;
    }

    QTemporaryDir folder;
    // A copy of the test's environment: removing a variable here changes what the children see,
    // not the test itself.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    QStringList output, complaints;
};

TEST_F(ProgramsTest, AMistakeGetsOneLineAndAFailingExit) {
    // With these gone, a quorin that accepts its settings still finds no display, which the last
    // case below relies on.
    for (const char* locName : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(locName);
    const QString locFile = folder.filePath("quorin.ini");
    const std::pair<QByteArray, QString> locCases[] = {
        {"worldPort=70000", "line 1: worldPort must be a port"},
        {"# note\nisInTestMode=yes", "line 2: isInTestMode must be true or false"},
        {"[section]", "expected key=value"},
        {"ssoUrl=ftp://x", "an http or https address"},
        {"certificate=nowhere.pem", "an existing file"},
        {"worldPort=2201", "no display"},
    };
    for (const auto& [locContent, locComplaint] : locCases) {
        test::WriteFile(locFile, locContent);
        EXPECT_EQ(Run("quorin", {"--config", locFile}), 1);
        ASSERT_EQ(complaints.size(), 1);
        EXPECT_THAT(complaints[0].toStdString(), testing::HasSubstr(locComplaint.toStdString()));
    }
    // The display variables are still removed, so a wrong tool name must be reported ahead of the
    // missing display, and the version printed without one.
    EXPECT_EQ(Run("quorin", {"--tool", "card-viewer"}), 1);
    EXPECT_THAT(complaints, testing::ElementsAre("quorin: there is no tool card-viewer; there are card-export, "
                                                 "input-analysis, pointer-test"));
    EXPECT_EQ(Run("quorin", {"--version"}), 0);
    EXPECT_THAT(output, testing::ElementsAre("quorin " + Kestrom::Configuration::ProgramVersion()));
}

TEST_F(ProgramsTest, TheDriverAnswersEachLineAndSavesAPicture) {
    const QString locFile = folder.filePath("quorin.ini"), locPicture = folder.filePath("shot.png");
    test::WriteFile(locFile, "credentialStore=file");
    // Seven commands, two of them bound to fail in the middle, so that the answers after them show
    // that the script goes on.
    const QString locScript = "await InitialLoadingScreen\ntexts InitialLoadingScreen.loadingText\nshot " + locPicture +
                              "\nclick text:\"no such\"\ndance\nwait 2\nlog\n";
    // Commands that fail are answered in the output and do not change the exit code, which stays
    // 0.
    EXPECT_EQ(Run("quorin-drive", {"--config", locFile, "--size", "640x360"}, locScript.toUtf8()), 0)
        << qPrintable(complaints.join('\n'));
    const QString locDone = R"({"ok":true,"value":null})";
    // Answers come in the order of the commands. The backslashes are part of the expected text,
    // since quotes inside a JSON string are escaped.
    EXPECT_THAT(output, testing::ElementsAre(locDone, R"({"ok":true,"value":["• • •"]})", locDone,
                                             R"({"ok":false,"error":"not shown: text:\"no such\""})",
                                             R"({"ok":false,"error":"unknown command: dance"})", locDone,
                                             R"({"ok":true,"value":[]})"));
    // A file that is missing or unreadable loads as an empty image of size 0x0, so this also
    // proves that the picture was saved.
    EXPECT_EQ(QImage(locPicture).size(), QSize(640, 360));
}

} // namespace
