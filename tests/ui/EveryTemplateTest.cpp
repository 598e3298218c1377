/*
 * Builds the QML templates that can stand alone, once for a desktop and once for a small screen,
 * and fails on anything that reaches the log. Before that it compares the QML files in the source
 * folder with the known templates, so a file that was never registered is noticed.
 */
#include "engine/resources/Templates.h"
#include "engine/scene/Stage.h"
#include "support/ClientTest.h"

#include <QDirIterator>

namespace {

/// The parameter says whether the screen is a small one.
class EveryTemplate : public test::ClientTest, public testing::WithParamInterface<bool> {};

// Each file is built below an inactive holder: its bindings run, but no screen starts to talk to a server.
TEST_P(EveryTemplate, IsCreatedWithoutAWarning) {
    if (GetParam())
        UseSmallScreen();
    StartGame();
    QQuickItem* locHolder = Create("Item { visible: false; anchors.fill: parent }");
    engine::Templates& locTemplates = engine::Templates::Get();
    QStringList locBuilt;
    // Only the last part of a name is kept, "Foo" of "ui/Foo", to match the base name of a file.
    for (const QString& locName : locTemplates.Names())
        locBuilt += locName.section('/', -1);
    for (QDirIterator locNext(test::SourceFolder() + "/src", {"*.qml"}, QDir::Files, QDirIterator::Subdirectories);
         locNext.hasNext();)
        EXPECT_TRUE(locBuilt.contains(QFileInfo(locNext.next()).baseName())) << qPrintable(locNext.fileName());

    for (const QString& locName : locTemplates.Names()) {
        SCOPED_TRACE(locName.toStdString());
        QQmlComponent* locTemplate = locTemplates.Find(locName);
        // A resource address such as "qrc:/ui/Foo.qml" has the path "/ui/Foo.qml"; with the colon
        // in front, `QFile` can open it.
        QFile locSource(':' + locTemplate->url().path());
        ASSERT_TRUE(locSource.open(QFile::ReadOnly));
        // These cannot stand alone; the files that use them cover them.
        if (QString(locSource.readAll()).contains(QRegularExpression("(?m)^(pragma Singleton|    required property)")))
            continue;
        EXPECT_TRUE(locTemplate->isReady()) << locTemplate->errorString().toStdString();
        if (!locTemplate->isReady())
            continue;

        // Creation is split in two so that the parents are set before completion handlers run.
        QObject* locObject = locTemplate->beginCreate(locTemplates.Qml().rootContext());
        ASSERT_TRUE(locObject) << locTemplate->errorString().toStdString();
        locObject->setParent(locHolder);
        if (auto* locItem = qobject_cast<QQuickItem*>(locObject))
            locItem->setParentItem(locHolder);
        locTemplate->completeCreate();
        engine::Stage::Get().UpdateLayouts();
        engine::Destroy(locObject);
        // A frame after the destruction lets warnings from the teardown count for this template
        // too.
        Frames(1);
        EXPECT_THAT(TakeLog(), testing::IsEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(, EveryTemplate, testing::Bool(),
                         [](const auto& parInfo) { return parInfo.param ? "SmallScreen" : "Desktop"; });

} // namespace
