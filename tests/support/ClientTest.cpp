/*
 * Runs the client through a driver and turns whatever goes wrong into a failed test. StartGame
 * builds on Launch, which makes the driver; running frames, commands and waits all need it, so one
 * of the two comes first. Log entries land in two lists: `log` is for reading and for failure
 * messages, `errors` decides in the destructor whether the test passes.
 */
#include "support/ClientTest.h"

#include "app/ApplicationManager.h"
#include "app/screens/QuorinSceneManager.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Templates.h"
#include "engine/scene/Stage.h"
#include "engine/time/Random.h"
#include "link/actions/ServerActionManager.h"
#include "link/net/WorldNetworkManager.h"
#include "ui/GuiManager.h"

namespace test {

using engine::Log;

ClientTest::ClientTest() {
    engine::random::Seed(1);
    device->dataFolder = folder.path();
    // The listener is the connection's context, so the connection ends with the fixture and the
    // shared log does not call into a finished test.
    QObject::connect(&Log::Get(), &Log::onEntry, &listener,
                     [this](const QString& parText, const QString&, Log::Kind parKind) {
                         if (parKind != Log::Kind::Log)
                             log.append(parText);
                         // A missing text counts as an error whatever kind it was logged as, while
                         // other plain warnings only reach `log`.
                         const bool locIsMissingText = parText.contains("does not exists in default dictionary");
                         if (locIsMissingText || (parKind != Log::Kind::Log && parKind != Log::Kind::Warning))
                             errors.append(parText);
                     });
    QObject::connect(&Log::Get(), &Log::onQtWarning, &listener,
                     [](const QString& parText) { ADD_FAILURE() << "Qt warned: " << parText.toStdString(); });
}

ClientTest::~ClientTest() {
    // The driver goes before the check, so that errors logged while it shuts down count too.
    driver.reset();
    EXPECT_THAT(errors, testing::IsEmpty()) << "Errors were logged";
}

void ClientTest::Launch() {
    // The old driver must be gone before the new one is built; assigning alone would have both
    // alive for a moment.
    driver.reset();
    QStringList locFolders{configuration.Text("resources"), engine::Resources::PackagedFolder()};
    locFolders.removeAll(QString());
    driver = std::make_unique<drive::Driver>(
        configuration, engine::EngineSetup{{preferences, credentials, device}, locFolders, audio}, options);
}

void ClientTest::StartGame() {
    Launch();
    driver->Start();
    Until([] { return Kestrom::ApplicationManager::applicationManager; }, 120);
    Frames(1);
    if (configuration.Flag("isSoftInitialised"))
        return;
    using enum Kestrom::QuorinSceneManager::SceneType;
    Kestrom::QuorinSceneManager& locScenes = Kestrom::QuorinSceneManager::Get();
    locScenes.RegisterSceneForUnload(WELCOME);
    locScenes.RegisterSceneForUnload(INTRO);
    Until([&] { return !locScenes.IsSceneLoading(WELCOME) && !locScenes.IsSceneLoading(INTRO); }, 120);
    Kestrom::GuiManager& locGui = Kestrom::GuiManager::Get();
    locGui.HideSceneLoadingScreen(0);
    engine::SetActive(locGui.sceneLoadingPanel, false);
    engine::SetActive(locGui.versionText, false);
}

QQmlComponent* ClientTest::MakeTemplate(const QString& parQml) {
    QString locImports = "import QtQuick; ";
    for (const char* locModule : {"Engine", "Link", "Data", "Ui", "Match", "MatchView", "Collection", "Modes",
                                  "Economy", "Home", "SignIn", "App"})
        locImports += QString("import Quorin.%1; ").arg(locModule);
    QQmlEngine& locQml = engine::Templates::Get().Qml();
    auto* locTemplate = new QQmlComponent(&locQml, &locQml);
    locTemplate->setData((locImports + '\n' + parQml).toUtf8(), QUrl("qrc:/test.qml"));
    return locTemplate;
}

QQuickItem* ClientTest::Create(const QString& parQml, QQuickItem* parParent) {
    return engine::InstantiateItem(MakeTemplate(parQml), parParent ? parParent : engine::Stage::Get().Canvas());
}

QJsonValue ClientTest::Do(const QString& parCommand) {
    const QJsonObject locAnswer = driver->Execute(parCommand);
    if (!locAnswer["ok"].toBool())
        GiveUp(parCommand + ": " + locAnswer["error"].toString());
    return locAnswer["value"];
}

void ClientTest::Feed(std::initializer_list<QString> parLines) {
    using Kestrom::ApplicationManager;
    auto& locActions = engine::Require(ApplicationManager::serverActionManager, "started game");
    for (const QString& locLine : parLines)
        locActions.Receive(locLine, ApplicationManager::worldNetworkManager);
    // A line may make the manager go away, so it is looked up afresh each time, and its absence
    // counts as done.
    Until([] {
        return !ApplicationManager::serverActionManager ||
               ApplicationManager::serverActionManager->serverActions.empty();
    });
}

void ClientTest::Frames(int parCount) {
    for (int locFrame = 0; locFrame < parCount; ++locFrame)
        driver->RunFrame();
}

void ClientTest::Until(const std::function<bool()>& parCondition, double parSeconds, std::source_location parPlace) {
    if (!driver->WaitFor(parCondition, parSeconds))
        GiveUp(QString("Waited in vain at %1:%2").arg(parPlace.file_name()).arg(parPlace.line()));
}

void ClientTest::GiveUp(const QString& parReason) {
    Shot("failure");
    // Throwing leaves the whole test, whereas an ASSERT in a helper would return only from that
    // helper.
    throw engine::Failure(parReason + "\nOn screen: " + Texts().join(" | ") + "\nLog: " + log.join("\n     "));
}

QStringList ClientTest::TakeLog() {
    // What a test takes no longer fails it in the destructor. A missing text logged as an ordinary
    // entry is forgiven here without being in the answer.
    errors.clear();
    return std::exchange(log, {});
}

void ClientTest::Shot(const QString& parName) {
    // Uses Execute and not Do, because a failing Do calls GiveUp, which takes a picture again.
    if (const QString locFolder = qEnvironmentVariable("QUORIN_SHOTS");
        !locFolder.isEmpty() && QDir().mkpath(locFolder))
        driver->Execute(QString("shot %1/%2.png").arg(locFolder, parName));
}

QString SourceFolder() {
    return QFileInfo(QCoreApplication::applicationDirPath() + "/../tests/source").canonicalFilePath();
}

void WriteFile(const QString& parPath, const QByteArray& parContent) {
    QFile locFile(parPath);
    // A failure here returns only from this function, and the caller goes on. An existing file is
    // emptied on opening.
    ASSERT_TRUE(QFileInfo(parPath).dir().mkpath(".") && locFile.open(QIODevice::WriteOnly));
    locFile.write(parContent);
}

const QQuickItem* TopItemAt(const QQuickItem* parItem, QPointF parPoint) {
    QList<QQuickItem*> locChildren = parItem->childItems();
    // Of siblings with equal z, the later is drawn on top, so their order must be kept: A, B, C
    // with z 0, 1, 0 become A, C, B and are tried from the back.
    std::stable_sort(locChildren.begin(), locChildren.end(),
                     [](const QQuickItem* parA, const QQuickItem* parB) { return parA->z() < parB->z(); });
    for (auto locChild = locChildren.crbegin(); locChild != locChildren.crend(); ++locChild)
        if ((*locChild)->isVisible() && (*locChild)->opacity() > 0)
            if (const QQuickItem* locFound = TopItemAt(*locChild, parItem->mapToItem(*locChild, parPoint)))
                return locFound;
    // Reached when no child was found; an item that draws nothing itself is seen through.
    return parItem->flags().testFlag(QQuickItem::ItemHasContents) && parItem->contains(parPoint) ? parItem : nullptr;
}

} // namespace test
